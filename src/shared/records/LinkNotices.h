#pragma once

#include <QString>

namespace tendrel {

/// How a core starts.
struct StartupOptions {
    bool noRecord = false; ///< Keeps the trace log off.
};

/// Where the application server listens.
struct ServerAddress {
    QString host;
    int port = 0;
    int networkId = 0;
};

/// The login that follows a connect.
struct LoginOptions {
    bool resend = false;      ///< Sends the kept request again afterwards.
    QString type = "AB";      ///< "B0" for the login page's login, "AB" for every other.
    QString updateType = "n"; ///< "n" ends with RELOGIN_COMPLETE, anything else with LOGIN_SETTING_COMPLETE.
};

/// A login that has not succeeded.
struct LoginUnsuccessful {
    bool isTriedAgain = false; ///< The connection tries again by itself, after its delay.
};

/// A reply that the server marked as failed.
struct ReplyError {
    QString message;
    QString status;
};

/// How far a transfer or a check has come.
struct LoadProgress {
    qint64 total = 0;
    qint64 position = 0;
    QString caption;
};

} // namespace tendrel
