#pragma once

#include "platform/io/TcpClient.h"
#include "platform/messaging/Notifier.h"

#include <QStringList>

namespace tendrel {

/// Asks for the server's date and time.
struct GetSerTimeCommand final : Command {
    void execute();
};

/// Can tell whether a server of the packaged list is reachable. Its notification alone does not start the probe.
class CheckSocketCommand : public Command {
public:
    void execute() {}
    /// Tries each network in turn, and answers CHECK_SOCKET_RESULT.
    void probe();

private:
    void tryNext();
    void answer(bool isReachable);

    QStringList networks_{"telecom", "unicom"};
    TcpClient socket_;
};

} // namespace tendrel
