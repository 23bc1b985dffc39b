#pragma once

#include "platform/runtime/Subscription.h"

#include <QEasingCurve>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace tendrel {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;
using Callback = std::function<void()>;

struct TweenTiming {
    Duration duration{};
    Duration delay{};
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
};

/// All that happens later: timers, frames, delayed calls and tweens. It wakes only when something is due.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    /// The monotonic time since the runtime started.
    virtual Duration elapsed() const = 0;

    /// Calls as soon as the current event has ended.
    Subscription post(const Owner& owner, Callback call) { return setTimeout(owner, 0ms, std::move(call)); }
    Subscription setTimeout(const Owner& owner, Duration delay, Callback call);
    Subscription setInterval(const Owner& owner, Duration period, Callback call);
    /// Frames tick only while somebody asks for them: cancel this as soon as nothing moves.
    Subscription eachFrame(const Owner& owner, Callback call);

    /// Unlike the timers above, delayed calls and tweens stand still between `pauseTweens` and `resumeTweens`.
    Subscription delayedCall(const Owner& owner, Duration delay, Callback call);
    Subscription afterFrames(const Owner& owner, int frames, Callback call);
    /// Calls `step` on every frame with the eased progress, last with exactly 1, and then `done`.
    Subscription tween(const Owner& owner, TweenTiming timing, std::function<void(double)> step, Callback done = {});
    void pauseTweens();
    void resumeTweens();
    bool tweensArePaused() const { return pausedAt_.has_value(); }

    void setFrameRate(int framesPerSecond) { frameLength_ = Duration(1000 / framesPerSecond); }
    Duration frameLength() const { return frameLength_; }

protected:
    /// The `elapsed` time at which `runDue` next has work.
    std::optional<Duration> nextDue() const;
    void runDue();

    virtual void scheduleChanged() {}
    virtual void runTask(const Callback& call) = 0;

private:
    enum class Clock { Monotonic, Tweens };

    struct Task : Subscription::State {
        Clock clock = Clock::Monotonic;
        Duration due{};
        bool waitsForFrame = false;
        /// Ends the task, or moves its due time, unless it wants the next frame too.
        std::function<void(Task&)> run;
    };

    Subscription add(const Owner& owner, Task task, Duration delay);
    Subscription once(const Owner& owner, Clock clock, Duration delay, Callback call);
    void dropEnded();
    Duration timeOn(Clock clock) const;
    std::optional<Duration> dueTime(const Task& task) const;

    std::vector<std::shared_ptr<Task>> tasks_;
    Duration frameLength_ = 16ms;
    Duration pausedFor_{};
    std::optional<Duration> pausedAt_;
};

} // namespace tendrel
