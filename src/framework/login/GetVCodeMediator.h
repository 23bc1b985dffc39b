#pragma once

#include "platform/io/TcpClient.h"
#include "platform/messaging/Mediator.h"
#include "platform/runtime/Subscription.h"

#include <list>

namespace tendrel {

/// Asks the verification-code service, over a connection of its own, for the code sent to a phone number.
class GetVCodeMediator final : public Mediator {
public:
    static constexpr auto NAME = "GetVCodeMediator";
    static constexpr Topic<QString> GET_VCODE{"GetVCodeMediatorgetVcode"};
    static constexpr Topic<QString> GOT_VCODE{"GetVCodeMediatorgotVcode"};
    /// After the request has been written.
    static constexpr Duration ANSWER_TIMEOUT = 30s;

    explicit GetVCodeMediator(quint16 port = 4113);

private:
    /// An earlier request's connection stays open until its code has come or its time is up, since it may still come.
    struct Exchange {
        TcpClient connection;
        Subscription deadline;
    };
    using Exchanges = std::list<Exchange>;

    void request(const QString& phoneNumber);
    void end(Exchanges::iterator exchange);

    quint16 port_;
    Exchanges exchanges_;
};

} // namespace tendrel
