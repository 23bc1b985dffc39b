#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/LinkNotices.h"

namespace tendrel {

/// Shows the message of a reply that the server marked as failed.
struct ReceiveErrorCommand final : Command {
    void execute(const ReplyError& error);
};

/// Tells a user who is past the first screen, once, that the account's password no longer holds.
class LoginFailUICommand final : public Command {
public:
    void execute();

private:
    static inline bool passwordErrAlert_ = false;
};

/// Nothing follows a version check in this app.
struct CheckVersionCompleteCommand final : Command {
    void execute() {}
};

} // namespace tendrel
