/*
 * Replaces the clock with a counter that moves only in advance, and drains the event loop around
 * each move. To do so, settle repeats passes until the event counter stays at zero, and advance
 * steps from one due moment or animation frame to the next. The animation driver reads the same
 * counter, so stock controls and app code agree on the time. Only waitUntil lets real time pass,
 * with the counter standing still.
 */
#include "support/TestRuntime.h"

#include "platform/io/Files.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace tendrel {
namespace {

/// Only ends a test that would otherwise hang.
constexpr Duration PATIENCE = 60s;

} // namespace

/// Makes the stock controls' animations follow the stepped time.
class TestRuntime::AnimationDriver final : public QAnimationDriver {
public:
    explicit AnimationDriver(const TestRuntime& runtime) : runtime_(runtime) { install(); }

    // Qt expects the time since the animations started, hence the offset taken in start.
    qint64 elapsed() const override { return (runtime_.elapsed() - startedAt_).count(); }

private:
    void start() override {
        startedAt_ = runtime_.elapsed();
        QAnimationDriver::start();
    }

    const TestRuntime& runtime_;
    Duration startedAt_{};
};

/// Tells whether a pass of the event loop did anything but draw.
class TestRuntime::EventCounter final : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // Timer events and redraws can recur without end, and counting them could keep settle from
        // finishing.
        count += event->type() != QEvent::Timer && event->type() != QEvent::UpdateRequest;
        return false;
    }
};

TestRuntime::TestRuntime()
    : animations_(std::make_unique<AnimationDriver>(*this)), events_(std::make_unique<EventCounter>()) {
    directories_ = {packageDirectory(), home_.filePath("storage"), home_.filePath("documents")};
    QDir().mkpath(directories_.storage);
    QDir().mkpath(directories_.documents);
    uncaughtError.connect(scope_, [this](const UncaughtError& error) { uncaughtErrors_.append(error.text()); });
}

TestRuntime::~TestRuntime() {
    // Deferred deletes run before the check, so that an error reported during them still fails the
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(uncaughtErrors_, IsEmpty());
}

void TestRuntime::settle() {
    // Two quiet passes in a row are needed, because work done late in one pass may show only in
    // the next.
    for (int quietPasses = 0; quietPasses < 2;) {
        events_->count = 0;
        if (const auto due = nextDue(); due && *due <= elapsed_) {
            runDue();
            // Due work counts as activity even when it causes no event.
            ++events_->count;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quietPasses = events_->count == 0 ? quietPasses + 1 : 0;
    }
}

void TestRuntime::advance(Duration time) {
    const Duration end = elapsed_ + time;
    for (settle(); elapsed_ < end; settle()) {
        // The first frame boundary after now: with frames of 16 ms, a time of 40 ms gives 16 * (40
        // / 16 + 1) = 48.
        const Duration nextFrame = frameLength() * (elapsed_ / frameLength() + 1);
        // Stops at the nearest of the end, the next due moment and, during animations, the next
        // frame. What was due has already run in settle, so the next moment lies ahead.
        elapsed_ = std::min({end, nextDue().value_or(end), animations_->isRunning() ? nextFrame : end});
        if (animations_->isRunning())
            animations_->advance();
    }
}

bool TestRuntime::waitUntil(const std::function<bool()>& condition) {
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(PATIENCE);
    for (settle(); !condition(); settle()) {
        if (!patience.isActive())
            return false;
        // Sleeps until something happens. The patience timer runs on real time and wakes this wait
        // too, so a condition that stays false ends in a failure result.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

qint64 TestRuntime::freeSpace(const QString&) const {
    if (!volumeBytes)
        return freeBytes;
    // On a volume of 1000 bytes, stored files of 300 and 200 leave 500.
    qint64 used = 0;
    for (const QString& file : filesNewestFirst(directories().storage))
        used += fileSize(file);
    return *volumeBytes - used;
}

void TestRuntime::requestFilePermission(const Owner& owner, std::function<void(bool)> answer) {
    ++permissionRequests;
    // The answer comes in a posted call, after the request has returned, and the permission
    // changes only then.
    post(owner, [this, answer = std::move(answer)] {
        filePermission = grantsPermission;
        answer(filePermission);
    });
}

} // namespace tendrel
