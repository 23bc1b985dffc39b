#pragma once

#include "platform/messaging/Topic.h"

namespace tendrel {

/// One login, as the connection asks the login chain for it.
struct LoginVO {
    static constexpr auto FROM_LOGIN_PAGE = "B0";
    static constexpr auto RECONNECTION = "AB";
    static constexpr auto NO_UPDATE = "n";

    QString userName;
    QString password;
    Topic<LoginVO> completeNotice;  ///< Sent on success when `updateType` is `NO_UPDATE`.
    QString type;                   ///< With anything but the two types above, nothing is sent.
    QString updateType = NO_UPDATE; ///< Any other value ends the login with LOGIN_SETTING_COMPLETE.
    bool resendCache = false;       ///< Sends the kept request again after the login.
};

} // namespace tendrel
