#pragma once

#include "server/StandInServer.h"

namespace tendrel::standin {

/// The shared account, and the tickets with which an app may log in again.
class Logins {
public:
    static constexpr quint32 OPERATOR_ID = 150;
    /// Opens the header of a repeat login.
    static constexpr auto REGION = "C201";

    static constexpr int CLIENT_KEY_FIELD = 3; ///< Of the request.
    static constexpr int OPERATOR_ID_FIELD = 1;
    static constexpr int SERVER_KEY_FIELD = 12;

    static constexpr int ALWAYS = -1;
    static constexpr auto REFUSAL_MESSAGE = "暂时不能登录";

    /// What a login is masked with.
    struct Ticket {
        RandomKeyData key;
        quint32 sector = 0;
    };

    explicit Logins(StandInServer& server) : settings_(server.deployment()) {}

    /// The tickets that a login with this header may be using.
    std::vector<Ticket> ticketsFor(const PackHead& head) const;
    Answer logIn(const Request& request);

    /// As after a restart of the server: the next repeat login is answered with "E".
    void forgetTickets() { tickets_.clear(); }
    /// Refuses the next `times` logins with this status, or every one with `ALWAYS`, however right their password.
    void refuse(const QString& status, int times = ALWAYS) { refusal_ = {status, times}; }
    void stopRefusing() { refusal_ = {}; }
    static bool isRepeat(const PackHead& head) { return head.dwOperID != 0; }

private:
    const Deployment& settings_;
    /// Old ones stay good, because the app may never have received the reply that brought the next.
    std::vector<Ticket> tickets_;
    quint32 loginCount_ = 0;
    struct Refusal {
        QString status;
        int timesLeft = 0;
    };
    Refusal refusal_;
};

} // namespace tendrel::standin
