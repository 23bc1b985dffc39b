#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {

void addNotices(StandInServer& server) {
    server.on(TendrelCmdStr::QRY_VYR_NOTICE_CNT, [&](const Request& request) {
        return server.school().find(request.text(1)) ? Answer::single({2}) : School::noSuchStudent();
    });
}

} // namespace tendrel::standin
