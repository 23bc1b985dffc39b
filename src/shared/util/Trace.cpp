#include "shared/util/Trace.h"

#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/records/RecordVO.h"

namespace tendrel {

void trace(const QString& cmd, const QString& mark, int num) {
    Facade::core().sendNotification(CoreConst::FLOW_RECORD, {.cmd = cmd, .mark = mark, .num = num});
}

} // namespace tendrel
