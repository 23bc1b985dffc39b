#pragma once

#include "framework/transfer/HttpDownload.h"
#include "platform/io/FileStream.h"
#include "platform/messaging/Mediator.h"
#include "platform/runtime/Scheduler.h"

#include <QColor>

namespace tendrel {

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
    void finishDownload();
    void install();

    void rejectPackage();
    void fallBackToBrowser();
    void discardPackage();
    void goOnWithLogin();

    HttpDownload download_;
    FileStream package_;
    qint64 expectedSize_ = 0;
    QColor colorBefore_;
};

} // namespace tendrel
