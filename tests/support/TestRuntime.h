#pragma once

#include "platform/runtime/Runtime.h"
#include "support/TestSpeaker.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace tendrel {

/// A runtime whose time moves only when the test moves it, with a fixed date and a temporary home.
/// An uncaught error that the test has not taken fails the test.
class TestRuntime : public Runtime {
public:
    TestRuntime();
    ~TestRuntime() override;

    /// Runs all that can happen without time passing: socket traffic on loopback, posted calls, deferred deletes.
    void settle();
    void advance(Duration time);
    void advanceFrames(int frames) { advance(frames * frameLength()); }
    /// Waits for work of another thread or process, such as HTTP; the stepped time stands still meanwhile.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
    /// Whether no timer, tween or frame listener is waiting.
    bool isIdle() const { return !nextDue(); }

    Deployment& settings() { return deployment_; }
    QStringList takeUncaughtErrors() { return std::exchange(uncaughtErrors_, {}); }

    /// What the device reports; a test sets these.
    QDateTime startTime{{2025, 4, 16}, {19, 30}};
    QString system = "Linux 6.1";
    QString make = "Debian";
    qint64 freeBytes = qint64(8) << 30;
    /// When set, the free space is what the app's storage leaves of a volume of this size, and freeBytes is unread.
    std::optional<qint64> volumeBytes;
    bool filePermission = true;
    bool grantsPermission = true;

    /// What the app asked of the device.
    int permissionRequests = 0;
    bool keptAwake = false;
    bool exited = false;
    QList<QUrl> openedUrls;
    TestSpeaker speaker;

    Duration elapsed() const override { return elapsed_; }
    QDateTime now() const override { return startTime.addMSecs(elapsed_.count()); }
    QString operatingSystem() const override { return system; }
    QString manufacturer() const override { return make; }
    qint64 freeSpace(const QString& path) const override;
    bool hasFilePermission() const override { return filePermission; }
    void requestFilePermission(const Owner& owner, std::function<void(bool)> answer) override;
    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void openUrl(const QUrl& url) override { openedUrls.append(url); }
    void exit() override { exited = true; }

private:
    class AnimationDriver;
    class EventCounter;

    QTemporaryDir home_;
    Duration elapsed_{};
    QStringList uncaughtErrors_;
    std::unique_ptr<AnimationDriver> animations_;
    std::unique_ptr<EventCounter> events_;
    Scope scope_;
};

} // namespace tendrel
