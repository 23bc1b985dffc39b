#include "app/update/AutoInstallMediator.h"

#include "app/update/Distribution.h"
#include "app/update/DownloadMark.h"
#include "app/update/InstallAppCommand.h"
#include "components/extensions/OvuAllExtension.h"
#include "framework/settings/TendrelConfigProxy.h"
#include "platform/controls/Alert.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "shared/util/Patience.h"

namespace tendrel {
namespace {

constexpr QColor UPDATE_BACKDROP{0xF0, 0x45, 0x17};
constexpr int PERMISSION_ATTEMPTS = 3;
constexpr auto FILE_PROVIDER = "com.tarvo.fileprovider";

QString packagePath() {
    return joinPath(runtime().directories().documents, Global::localPath + "Tendrel.apk");
}

bool belongsToAnotherApp(const QString& package) {
    const QString name = OvuAllExtension::getInstance()->apkNameExtension(package);
    return !name.isEmpty() && name != FrontEnd::CALL_FAILED && name != Runtime::applicationId();
}

} // namespace

bool canFinishInTime(qint64 received, qint64 total, Duration elapsed, Duration allowed) {
    if (total > 0 && received >= total)
        return true;
    // Also while the size is not yet known.
    if (elapsed >= allowed)
        return false;
    if (elapsed < DownloadBounds::WINDOW)
        return true;
    // At the pace so far, the whole takes elapsed × total / received.
    return double(elapsed.count()) * double(total) <= double(allowed.count()) * double(received);
}

AutoInstallMediator::AutoInstallMediator() : Mediator(NAME) {
    on(TendrelConst::APPLY_AND_INSTALL, &AutoInstallMediator::start);
    on(TendrelConst::APPLY_IOS_INSTALL, [] { runtime().openUrl(Distribution::iosInstallLink()); });
    // The app has ended by the time the installer has a result.
    on(INSTALL_RESULT, [] {});

    download_.responded.connect(*this, [this](const HttpResponse& response) { expect(response); });
    download_.received.connect(*this, [this](const QByteArray& bytes) { store(bytes); });
    download_.completed.connect(*this, [this] { finishDownload(); });
    download_.failed.connect(*this, [this](HttpDownload::Failure failure) {
        // Neither is the connection's fault, and the browser would fetch the same.
        if (failure == HttpDownload::Failure::NoRoom || failure == HttpDownload::Failure::Overlong)
            rejectPackage();
        else
            fallBackToBrowser();
    });
}

void AutoInstallMediator::start() {
    colorBefore_ = stage().color();
    stage().setColor(UPDATE_BACKDROP);
    sendNotification(TendrelConst::HIDE_STARTUP_LOADING);
    if (!runtime().hasFilePermission())
        askPermission([this] { download(); });
    else if (DownloadMark::hasReachedLimit())
        askParent();
    else
        download();
}

void AutoInstallMediator::askParent() {
    Alert::show(
        "app有新版本", "更新提示",
        {{"下载更新", [] { runtime().openUrl(Distribution::downloadPage()); }}, {"忽略", [this] { goOnWithLogin(); }}});
}

void AutoInstallMediator::askPermission(Callback granted, int attempt) {
    runtime().requestFilePermission(*this, [this, granted = std::move(granted), attempt](bool isGranted) {
        if (isGranted)
            granted();
        else if (attempt < PERMISSION_ATTEMPTS)
            askPermission(granted, attempt + 1);
        else
            goOnWithLogin();
    });
}

void AutoInstallMediator::download() {
    if (!package_.open(packagePath(), FileMode::Write))
        return goOnWithLogin();
    download_.load({.url = Distribution::packageUrl()}, packagePath());
    watchTheClock();
}

void AutoInstallMediator::watchTheClock() {
    // Input stays off while the package comes, so it must come in a time that a person bears, whatever the server.
    started_ = runtime().elapsed();
    runtime().setInterval(downloading_, DownloadBounds::WINDOW, [this] {
        if (!isInTime())
            fallBackToBrowser();
    });
}

bool AutoInstallMediator::isInTime() const {
    return canFinishInTime(package_.position(), expectedSize_, runtime().elapsed() - started_, Patience::INPUT_LOCK);
}

void AutoInstallMediator::expect(const HttpResponse& response) {
    expectedSize_ = response.length.value_or(0);
    // Without a stated size it could never pass the check, however much of it were fetched.
    if (response.isSuccess() && expectedSize_ <= 0)
        rejectPackage();
}

void AutoInstallMediator::store(const QByteArray& bytes) {
    // The download itself ends a body that runs past its stated size.
    if (!package_.write(bytes))
        return rejectPackage();
    if (!isInTime())
        return fallBackToBrowser();
    sendNotification(TendrelConst::UPDATE_LOADING_PRO, double(package_.position()) / double(expectedSize_));
}

void AutoInstallMediator::finishDownload() {
    downloading_.clear();
    package_.close();
    if (fileSize(packagePath()) != expectedSize_ || belongsToAnotherApp(packagePath())) {
        rejectPackage();
        return;
    }
    facade().retrieveProxy<TendrelConfigProxy>()->upValue(TendrelConfigProxy::HAD_DOWNLOAD, "1");
    if (runtime().hasFilePermission()) {
        DownloadMark::countDownload();
        install();
    } else {
        askPermission([this] { install(); });
    }
}

void AutoInstallMediator::install() {
    sendNotification(CoreConst::INSTALL_APP_COMMAND, {.type = InstallAppCommandVO::MANUAL,
                                                      .path = QDir::toNativeSeparators(packagePath()),
                                                      .completeNotice = INSTALL_RESULT,
                                                      .provider = FILE_PROVIDER});
}

void AutoInstallMediator::rejectPackage() {
    discardPackage();
    sendNotification(CoreConst::TOAST, {"下载安装包出错"});
    goOnWithLogin();
}

void AutoInstallMediator::fallBackToBrowser() {
    discardPackage();
    runtime().openUrl(Distribution::downloadPage());
    goOnWithLogin();
}

void AutoInstallMediator::discardPackage() {
    downloading_.clear();
    download_.close();
    package_.close();
    removePath(packagePath());
}

void AutoInstallMediator::goOnWithLogin() {
    stage().setColor(colorBefore_);
    sendNotification(CoreConst::UPDATE_COMPLETE);
    sendNotification(TendrelConst::LOADING_COMPLETE);
}

} // namespace tendrel
