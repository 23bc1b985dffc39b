/*
 * Keeps timers, frame callbacks and tweens in one task list and runs those that are due. The
 * public calls wrap their callback in a task for add, which stamps it with the owner's lifetime
 * and a due time. runDue picks, sorts and runs the due tasks, and scheduleChanged signals that
 * nextDue may have a new answer. Tweens count on a clock that stops while paused; dueTime converts
 * it to elapsed time.
 */
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace tendrel {

Subscription Scheduler::setTimeout(const Owner& owner, Duration delay, Callback call) {
    return once(owner, Clock::Monotonic, delay, std::move(call));
}

Subscription Scheduler::delayedCall(const Owner& owner, Duration delay, Callback call) {
    return once(owner, Clock::Tweens, delay, std::move(call));
}

Subscription Scheduler::setInterval(const Owner& owner, Duration period, Callback call) {
    // The division below needs a period above zero. With a period of 100 ms, a due time of 200 and
    // an elapsed time of 450, the step is 100 * (250 / 100 + 1) = 300, so the next tick falls at
    // 500.
    period = std::max(period, 1ms);
    const auto run = [this, period, call = std::move(call)](Task& task) {
        // Ticks that were missed are skipped, not caught up with.
        task.due += period * ((elapsed() - task.due) / period + 1);
        call();
    };
    return add(owner, {.run = run}, period);
}

Subscription Scheduler::eachFrame(const Owner& owner, Callback call) {
    return add(owner, {.waitsForFrame = true, .run = [call = std::move(call)](Task&) { call(); }}, 1ms);
}

Subscription Scheduler::afterFrames(const Owner& owner, int frames, Callback call) {
    auto run = [frames, call = std::move(call)](Task& task) mutable {
        if (--frames > 0)
            return;
        task.end();
        call();
    };
    return add(owner, {.clock = Clock::Tweens, .waitsForFrame = true, .run = run}, 1ms);
}

Subscription Scheduler::tween(const Owner& owner, TweenTiming timing, std::function<void(double)> step, Callback done) {
    const Duration start = timeOn(Clock::Tweens) + timing.delay;
    const auto run = [this, start, timing, step = std::move(step), done = std::move(done)](Task& task) {
        const Duration played = timeOn(Clock::Tweens) - start;
        if (played < timing.duration) {
            step(QEasingCurve(timing.ease).valueForProgress(1.0 * played / timing.duration));
            return;
        }
        // Ending the task clears its owner, so a copy is kept to see whether step(1) has ended the
        // owner; done is then not called.
        const Lifetime owner = task.owner;
        task.end();
        step(1);
        if (done && owner.isAlive())
            done();
    };
    return add(owner, {.clock = Clock::Tweens, .waitsForFrame = true, .run = run}, std::max(timing.delay, 1ms));
}

void Scheduler::pauseTweens() {
    if (!pausedAt_)
        pausedAt_ = elapsed();
}

void Scheduler::resumeTweens() {
    if (!pausedAt_)
        return;
    // A first pause from 1000 to 1500 adds 500, so the tween clock reads 1000 at both ends and
    // tweens go on where they stood.
    pausedFor_ += elapsed() - *pausedAt_;
    pausedAt_.reset();
    scheduleChanged();
}

std::optional<Duration> Scheduler::nextDue() const {
    std::optional<Duration> earliest;
    for (const auto& task : tasks_)
        if (const auto due = dueTime(*task); due && (!earliest || *due < *earliest))
            earliest = due;
    return earliest;
}

void Scheduler::runDue() {
    const Duration now = elapsed();
    // Shared pointers keep the tasks alive while callbacks add to or prune tasks_. A task added
    // meanwhile is not in this list and waits for a later run.
    std::vector<std::pair<Duration, std::shared_ptr<Task>>> ready;
    for (const auto& task : tasks_)
        if (const auto due = dueTime(*task); due && *due <= now)
            ready.emplace_back(*due, task);
    std::stable_sort(ready.begin(), ready.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& entry : ready) {
        Task& task = *entry.second;
        // An earlier callback may have ended this task or paused the tweens.
        if (!dueTime(task))
            continue;
        // A frame task moves on before it runs: at 48 ms its due time becomes 49, which dueTime
        // rounds up to 64 with 16 ms frames.
        if (task.waitsForFrame)
            task.due = timeOn(task.clock) + 1ms;
        runTask([&task] { task.run(task); });
    }

    dropEnded();
    scheduleChanged();
}

Subscription Scheduler::add(const Owner& owner, Task task, Duration delay) {
    dropEnded();
    task.owner = owner.lifetime();
    task.due = timeOn(task.clock) + delay;
    const Subscription subscription(tasks_.emplace_back(std::make_shared<Task>(std::move(task))));
    scheduleChanged();
    return subscription;
}

Subscription Scheduler::once(const Owner& owner, Clock clock, Duration delay, Callback call) {
    const auto run = [call = std::move(call)](Task& task) {
        // Ended before the call, so that an exception from it cannot leave the task to run again.
        task.end();
        call();
    };
    return add(owner, {.clock = clock, .run = run}, delay);
}

void Scheduler::dropEnded() {
    // What an ended task holds may schedule more as it is freed, so that waits until the list is whole again.
    const auto held = tasks_;
    std::erase_if(tasks_, [](const auto& task) { return !task->isActive(); });
}

Duration Scheduler::timeOn(Clock clock) const {
    return clock == Clock::Monotonic ? elapsed() : pausedAt_.value_or(elapsed()) - pausedFor_;
}

std::optional<Duration> Scheduler::dueTime(const Task& task) const {
    const bool pausable = task.clock == Clock::Tweens;
    if (!task.isActive() || (pausable && pausedAt_))
        return std::nullopt;
    const Duration due = pausable ? task.due + pausedFor_ : task.due;
    // Rounds up to a whole frame: with 16 ms frames, 33 becomes 48 and 32 stays 32.
    return task.waitsForFrame ? frameLength_ * ((due + frameLength_ - 1ms) / frameLength_) : due;
}

} // namespace tendrel
