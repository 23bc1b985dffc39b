#pragma once

#include "app/screens/reports/today/AnimaRing.h"
#include "app/state/ChildVO.h"
#include "platform/controls/Label.h"
#include "platform/runtime/Scheduler.h"

#include <QDateTime>

namespace tendrel {

/// The banner that praises a child who has done nearly everything. Its button does nothing.
class TaskDoLikeBg final : public Sprite {
public:
    explicit TaskDoLikeBg(const QString& childName);
};

/// The top of the home tab: the gauge with its praise, the child's account, and the time of the figures.
class TaskDoInfHeader final : public Sprite {
public:
    TaskDoInfHeader(const ChildVO& child, Callback resetPassword);

    /// Runs the gauge up from nothing to the share of finished groups, from 0 to 1.
    void runGauge(double rate);
    /// For while something else takes the banner's place.
    void setPraiseVisible(bool visible) { praise_->setVisible(visible); }
    void setTime(const QDateTime& time);

private:
    void addBackground();
    void addGauge();
    void addTimeStrip();
    void showRate(double rate);

    AnimaRing* ring_ = nullptr;
    Label* percentage_ = nullptr;
    Label* time_ = nullptr;
    TaskDoLikeBg* praise_ = nullptr;
    Subscription animation_;
};

} // namespace tendrel
