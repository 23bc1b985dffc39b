#include "server/commands/PadPasswords.h"

#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {

void addPadPasswords(StandInServer& server) {
    server.on(TendrelCmdStr::SET_PWD_FORCE, [&](const Request& request) {
        const auto hasCode = [&](const Student& student) { return student.code == request.text(1); };
        if (std::ranges::none_of(server.school().students, hasCode))
            return School::noSuchStudent();
        server.state<PadPasswords>().byCode[request.text(1)] = request.text(2);
        return Answer::single();
    });
}

} // namespace tendrel::standin
