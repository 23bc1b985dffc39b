#include "shared/state/TimeProxy.h"

#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"

namespace tendrel {

void TimeProxy::setTimeByMS(qint64 sinceEpoch) {
    nowDate_ = QDateTime::fromMSecsSinceEpoch(sinceEpoch);
    Global::nowSec = std::chrono::floor<std::chrono::seconds>(Duration(sinceEpoch)).count();
    Global::setNowDate(nowDate_);
}

void TimeProxy::setDate(const QDateTime& date) {
    setTimeByMS(date.toMSecsSinceEpoch());
    startCountTime_ = runtime().elapsed();
}

} // namespace tendrel
