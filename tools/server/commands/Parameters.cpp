#include "server/commands/Parameters.h"

#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"

namespace tendrel::standin {

void addParameters(StandInServer& server) {
    server.on(CmdStr::GET_BOSS_PARAM, [&](const Request& request) {
        const auto& values = server.state<Parameters>().values;
        const auto found = values.find(request.text(1));
        return found == values.end() ? Answer::error("参数不存在") : Answer::single({found->second});
    });
    server.on(CmdStr::GET_HOST_DATE_TIME,
              [&](const Request&) { return Answer::single({formatDate(server.now(), WIRE_DATE_TIME)}); });
}

} // namespace tendrel::standin
