#include "components/extensions/OvuAllExtension.h"

namespace tendrel {

OvuAllExtension::OvuAllExtension() {
    call("register_receiver_function");
}

void OvuAllExtension::addCallBackHandle(InstallCallback callback) {
    if (hasContext())
        installed_ = std::move(callback);
}

void OvuAllExtension::onStatus(const QString& code, const QString& level) {
    if (code == "INSTALL_COMPLETE" && installed_)
        std::exchange(installed_, {})(level);
}

QString OvuAllExtension::apkNameExtension(const QString& path) const {
    return text("apk_name_function", {path}, CALL_FAILED);
}

QString OvuAllExtension::apkVersionExtension(const QString& path) const {
    return text("apk_version_function", {path}, CALL_FAILED);
}

QString OvuAllExtension::apkExecuteExtension(const QString& path) const {
    return text("apk_execute_function", {path}, CALL_FAILED);
}

QString OvuAllExtension::apkExecuteProviderExtension(const QString& path, const QString& provider) const {
    return text("apk_execute_function", {path, provider}, CALL_FAILED);
}

QString OvuAllExtension::apkUninstallExtension(const QString& package) const {
    return text("apk_uninstall_function", {package}, CALL_FAILED);
}

QString OvuAllExtension::packageVersionExtension(const QString& package) const {
    return text("package_version_function", {package}, CALL_FAILED);
}

QString OvuAllExtension::getInstalledPackagesFunction() const {
    return text("get_installed_packages_function", {}, ERR);
}

QString OvuAllExtension::getEnableInstalledFunction() const {
    return text("get_enable_installed_function", {}, ERR);
}

QVariant OvuAllExtension::getAppIconExtension(const QString& package) const {
    return call("get_app_icon_function", {package});
}

QString OvuAllExtension::launchAppExtension(const QString& package, const QString& operation,
                                            const QVariantList& args) const {
    return text("launch_app_function", QVariantList{package, operation} + args, ERR);
}

QString OvuAllExtension::stopAppExtension(const QString& package) const {
    return text("stop_app_function", {package}, ERR);
}

QString OvuAllExtension::callIntent(const QString& data, const QString& package) const {
    return text("call_intent", {data, package}, CALL_FAILED);
}

QString OvuAllExtension::sendURI(const QString& uri) const {
    return text("sendURIfunction", {uri}, CALL_FAILED);
}

QString OvuAllExtension::finishActivityExtension() const {
    return text("finish_activity_function", {}, ERR);
}

int OvuAllExtension::getPidExtension(const QString& processName) const {
    return integer("get_pid_function", {processName}, -999);
}

QString OvuAllExtension::getRunningTaskExtension() const {
    return text("get_running_task_function", {}, ERR);
}

QVariant OvuAllExtension::ActivityManagerExtension(const QString& operation, const QVariantList& param) const {
    return call("activity_manager_function", QVariantList{operation} + param, ERR);
}

QVariant OvuAllExtension::sendOvuBrodcast(const QString& type, const QString& operation,
                                          const QVariantList& param) const {
    return call("send_ovu_brodcast", QVariantList{type, operation} + param, ERR);
}

QString OvuAllExtension::startServiceExtension(bool isStart) const {
    return text("start_service_function", {isStart}, CALL_FAILED);
}

QString OvuAllExtension::runANRWatchDog() const {
    return text("run_anr_watch_dog_function", {}, CALL_FAILED);
}

QString OvuAllExtension::getBuildModelFunction() const {
    return text("get_build_model_function", {}, "");
}

QString OvuAllExtension::getMemorySizeFunction() const {
    return text("get_memory_size_function", {}, "");
}

QString OvuAllExtension::rootAvailableExtension() const {
    return text("root_available_function", {}, CALL_FAILED);
}

QString OvuAllExtension::rootExecuteExtension(const QString& command) const {
    return text("root_execute_function", {command}, CALL_FAILED);
}

QString OvuAllExtension::playSoundBySpeaker(const QString& filePath) const {
    return text("play_sound_by_speaker_function", {filePath}, ERR);
}

QString OvuAllExtension::stopSoundSpeaker() const {
    return text("stop_sound_speaker_function", {}, ERR);
}

} // namespace tendrel
