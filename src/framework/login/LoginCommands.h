#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/DataResultVO.h"
#include "shared/records/LoginVO.h"
#include "shared/records/Reply.h"

// The login chain of the background core, in the order in which its commands hand a login on.
namespace tendrel {

struct PackData;

/// The status of a reply that says that the account's password no longer holds.
inline constexpr auto CREDENTIALS_INVALID = "M10";

/// An accepted login, and the record that its reply is to be applied to.
struct LoginSettingVO {
    PackData* pack = nullptr;
    LoginVO loginVO;
};

/// Sends the login request: with the values of the last login if there was one, else with the deployment's seeds.
struct LoginCommand final : Command {
    void execute(const LoginVO& login);
};

/// Judges the reply.
class VerifyLoginResultCommand final : public Command {
public:
    void execute(const DataResultVO& package);

private:
    void refuse(const Reply& reply);
};

/// Hands an accepted login on to be applied.
struct LoginSuccessCommand final : Command {
    void execute(const LoginVO& login);
};

/// Keeps what the reply says for the mask and for the next login, and reports that the login is complete.
struct LoginSettingCommand final : Command {
    void execute(const LoginSettingVO& setting);
};

/// After the one-byte "E", which is how the server rejects stale login values: starts over with a first login.
struct LoginErrorCommand final : Command {
    void execute(const LoginVO& login);
};

/// Forgets the account after a refusal.
struct LoginFailCommand final : Command {
    void execute();
};

} // namespace tendrel
