#pragma once

#include "platform/messaging/Notifier.h"

namespace tendrel {

/// A request to install an Android package.
struct InstallAppCommandVO {
    static constexpr auto MANUAL = "M";    ///< Through the system's package installer.
    static constexpr auto AUTOMATIC = "A"; ///< With root rights, which this app never has.

    QString type = AUTOMATIC;
    QString path;
    /// Gets "success" or "false".
    Topic<QString> completeNotice;
    std::any completeNoticeParameters;
    /// Ends the app as soon as the installer has been started.
    bool needExit = true;
    /// The authority of the file provider through which the installer reads the package.
    QString provider;
};

/// Hands a package to the system's installer and reports the result.
class InstallAppCommand final : public Command {
public:
    void execute(const InstallAppCommandVO& request);

private:
    void awaitResult(const InstallAppCommandVO& request) const;
};

} // namespace tendrel
