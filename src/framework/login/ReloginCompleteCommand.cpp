#include "framework/login/ReloginCompleteCommand.h"

#include "framework/link/SocketProxy.h"
#include "platform/messaging/Facade.h"

namespace tendrel {

void ReloginCompleteCommand::execute(const LoginVO& login) {
    auto* socket = facade().retrieveProxy<SocketProxy>();
    if (!socket || !login.resendCache)
        return;
    socket->resendLastRequest();
}

} // namespace tendrel
