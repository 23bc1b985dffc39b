#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/LoginVO.h"

namespace tendrel {

/// Sends the kept request again after a re-login. In a core without the connection it does nothing.
struct ReloginCompleteCommand final : Command {
    void execute(const LoginVO& login);
};

} // namespace tendrel
