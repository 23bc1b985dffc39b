/*
 * After a re-login that asks for it, either sends the kept request again or, if the file writer
 * has been cancelled, forgets that request and reports the download as stopped.
 */
#include "framework/login/ReloginCompleteCommand.h"

#include "framework/link/SocketProxy.h"
#include "framework/transfer/SaveTempFileMediator.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"

namespace tendrel {

void ReloginCompleteCommand::execute(const LoginVO& login) {
    auto* socket = facade().retrieveProxy<SocketProxy>();
    if (!socket || !login.resendCache)
        return;

    const auto* writer = facade().retrieveMediator<SaveTempFileMediator>();
    // A core without the writer has no download to cancel, so it resends too.
    if (!writer || !writer->cancel)
        return socket->resendLastRequest();
    socket->forgetLastRequest();
    sendNotification(CoreConst::DOWNLOAD_STOPED);
}

} // namespace tendrel
