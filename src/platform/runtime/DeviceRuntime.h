#pragma once

#include "platform/runtime/Runtime.h"

#include <QElapsedTimer>
#include <QTimer>

namespace tendrel {

/// The runtime of the real device, on the wall clock and Qt's event loop.
class DeviceRuntime final : public Runtime {
public:
    /// Throws an `Error` when the deployment settings are missing or incomplete.
    DeviceRuntime();

    /// Runs the event loop until the app exits, and returns the exit code.
    int run();

    Duration elapsed() const override { return Duration(clock_.elapsed()); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QString operatingSystem() const override;
    QString manufacturer() const override { return QSysInfo::prettyProductName(); }
    qint64 freeSpace(const QString& path) const override;
    bool hasFilePermission() const override;
    void requestFilePermission(const Owner& owner, std::function<void(bool)> answer) override;
    void setKeepAwake(bool keepAwake) override;
    void openUrl(const QUrl& url) override;
    void exit() override;

private:
    void scheduleChanged() override;
    void watchNetwork();

    QElapsedTimer clock_;
    QTimer alarm_;
    std::optional<uint> keepAwakeCookie_;
    Scope scope_;
};

} // namespace tendrel
