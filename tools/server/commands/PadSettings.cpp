#include "server/commands/PadSettings.h"

#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"

namespace tendrel::standin {

PadSettings::PadSettings(StandInServer& server) {
    for (const Student& student : server.school().students)
        flags[student.id] = "YNNY";
}

void addPadSettings(StandInServer& server) {
    server.onStudent(CmdStr::QRY_CHAT_STAT, [&](const Request&, const Student& student) {
        return Answer::single({student.id, student.code, server.state<PadSettings>().flags[student.id]});
    });
    server.onStudent(CmdStr::SET_CHAT_STAT, [&](const Request& request, const Student& student) {
        server.state<PadSettings>().flags[student.id] = request.text(2);
        return Answer::single();
    });
}

} // namespace tendrel::standin
