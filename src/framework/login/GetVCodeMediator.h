#pragma once

#include "platform/io/TcpClient.h"
#include "platform/messaging/Mediator.h"

#include <list>

namespace tendrel {

/// Asks the verification-code service, over a connection of its own, for the code sent to a phone number.
class GetVCodeMediator final : public Mediator {
public:
    static constexpr auto NAME = "GetVCodeMediator";
    static constexpr Topic<QString> GET_VCODE{"GetVCodeMediatorgetVcode"};
    static constexpr Topic<QString> GOT_VCODE{"GetVCodeMediatorgotVcode"};

    explicit GetVCodeMediator(quint16 port = 4113);

private:
    void request(const QString& phoneNumber);

    quint16 port_;
    /// An earlier request's connection stays open, since its code may still come.
    std::list<TcpClient> connections_;
};

} // namespace tendrel
