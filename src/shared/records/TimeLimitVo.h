#pragma once

#include <QDateTime>
#include <QString>

namespace tendrel {

/// Today's allowed study period, and which of its two warnings were given.
struct TimeLimitVo {
    QString sid;
    QDateTime sdate;
    QDateTime edate;
    bool hadl5Tip = false;
    bool hadexitTip = false;
};

} // namespace tendrel
