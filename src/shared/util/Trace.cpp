/*
 * Passes each trace line to the core facade as a FLOW_RECORD notification, so nothing is written
 * to a log here.
 */
#include "shared/util/Trace.h"

#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/records/RecordVO.h"

namespace tendrel {

void trace(const QString& cmd, const QString& mark, int num) {
    Facade::core().sendNotification(CoreConst::FLOW_RECORD, {.cmd = cmd, .mark = mark, .num = num});
}

void traceFailedSave(qint64 position) {
    trace("save ", "3001 error", int(position));
}

} // namespace tendrel
