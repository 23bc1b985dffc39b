#include "framework/link/ServerQueries.h"

#include "framework/link/Request.h"
#include "framework/settings/IPReaderProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

void GetSerTimeCommand::execute() {
    sendRequest(Intent::Ask, CoreConst::REC_SER_TIME, {CmdStr::GET_HOST_DATE_TIME}, {.type = SendCommandVO::QUEUE});
}

void CheckSocketCommand::probe() {
    retain();
    socket_.connected.connect(*this, [this] { answer(true); });
    socket_.failed.connect(*this, [this] { tryNext(); });
    tryNext();
}

void CheckSocketCommand::tryNext() {
    while (!networks_.isEmpty())
        if (const auto server = facade().retrieveProxy<IPReaderProxy>()->getIpInf(networks_.takeFirst()))
            return socket_.connectTo(server->host, server->port);
    answer(false);
}

void CheckSocketCommand::answer(bool isReachable) {
    socket_.close();
    release();
    sendNotification(WorldConst::CHECK_SOCKET_RESULT, isReachable);
}

} // namespace tendrel
