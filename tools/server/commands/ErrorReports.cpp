#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"

namespace tendrel::standin {

void addErrorReports(StandInServer& server) {
    server.on(CmdStr::Send_FAQ_Info, Answer::single());
}

} // namespace tendrel::standin
