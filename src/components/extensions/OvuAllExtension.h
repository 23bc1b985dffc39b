#pragma once

#include "components/extensions/FrontEnd.h"

namespace tendrel {

/// Package management and other device functions of the combined Android extension.
class OvuAllExtension final : public SingleFrontEnd<OvuAllExtension, WhenInert::Keep> {
public:
    static constexpr ExtensionName EXTENSION{"com.ovuOnline"};
    static constexpr auto SECOND_INSTANCE = "VozOziZuzavazez命令调用请采用单例 VozOziZuzavazez.getInstance()";
    /// Gets "success;" and the package's name, or any other text for a failure.
    using InstallCallback = std::function<void(const QString& result)>;

    OvuAllExtension();

    /// The callback is called once, when the next install has ended.
    void addCallBackHandle(InstallCallback callback);

    // Package files
    QString apkNameExtension(const QString& path) const;
    QString apkVersionExtension(const QString& path) const;
    QString apkExecuteExtension(const QString& path) const;
    QString apkExecuteProviderExtension(const QString& path, const QString& provider = {}) const;

    // Installed packages
    QString apkUninstallExtension(const QString& package) const;
    QString packageVersionExtension(const QString& package) const;
    QString getInstalledPackagesFunction() const;
    QString getEnableInstalledFunction() const;
    QVariant getAppIconExtension(const QString& package) const;

    // Running apps
    QString launchAppExtension(const QString& package, const QString& operation, const QVariantList& args = {}) const;
    QString stopAppExtension(const QString& package) const;
    QString callIntent(const QString& data, const QString& package) const;
    QString sendURI(const QString& uri) const;
    QString finishActivityExtension() const;
    int getPidExtension(const QString& processName) const;
    QString getRunningTaskExtension() const;
    QVariant ActivityManagerExtension(const QString& operation, const QVariantList& param = {}) const;
    QVariant sendOvuBrodcast(const QString& type, const QString& operation, const QVariantList& param = {}) const;
    QString startServiceExtension(bool isStart = true) const;
    QString runANRWatchDog() const;

    // The device
    QString getBuildModelFunction() const;
    QString getMemorySizeFunction() const;
    QString rootAvailableExtension() const;
    QString rootExecuteExtension(const QString& command) const;
    QString playSoundBySpeaker(const QString& filePath) const;
    QString stopSoundSpeaker() const;

private:
    void onStatus(const QString& code, const QString& level) override;

    InstallCallback installed_;
};

} // namespace tendrel
