#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {

void addNews(StandInServer& server) {
    server.on(TendrelCmdStr::QRY_LATEST_PNEWS_TIME, [&](const Request&) {
        const QDateTime newest(server.today().addDays(-1), {18, 0});
        return Answer::rows({{formatDate(newest, WIRE_DATE_TIME)}});
    });
}

} // namespace tendrel::standin
