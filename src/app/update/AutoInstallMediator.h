#pragma once

#include "framework/transfer/HttpDownload.h"
#include "platform/io/FileStream.h"
#include "platform/messaging/Mediator.h"
#include "platform/runtime/Scheduler.h"

#include <QColor>

namespace tendrel {

/// Whether a package of `total` bytes, of which `received` have come in `elapsed`, will at that pace be whole within
/// `allowed` of its start. A pace is judged once it has been measured over one window of the least rate.
bool canFinishInTime(qint64 received, qint64 total, Duration elapsed, Duration allowed);

/// Downloads the app's new package and hands it to the installer. When that fails, the login goes on.
class AutoInstallMediator final : public Mediator {
public:
    static constexpr auto NAME = "AutoInstallMediator";
    static constexpr Topic<QString> INSTALL_RESULT{"AutoInstallMediatorinstallResult"};

    AutoInstallMediator();

private:
    void start();
    void askParent();
    void askPermission(Callback granted, int attempt = 1);

    void download();
    void expect(const HttpResponse& response);
    void store(const QByteArray& bytes);
    void watchTheClock();
    bool isInTime() const;
    void finishDownload();
    void install();

    void rejectPackage();
    void fallBackToBrowser();
    void discardPackage();
    void goOnWithLogin();

    HttpDownload download_;
    FileStream package_;
    qint64 expectedSize_ = 0;
    Duration started_{};
    /// Lives as long as a download runs.
    Scope downloading_;
    QColor colorBefore_;
};

} // namespace tendrel
