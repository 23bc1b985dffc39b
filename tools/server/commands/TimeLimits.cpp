#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"

namespace tendrel::standin {
namespace {

/// When each student may log in: from and until on ordinary days, then on holidays.
struct TimeLimits {
    Fields& of(const Student& student) {
        return byId.try_emplace(student.id, Fields{"170000", "210000", "080000", "213000"}).first->second;
    }

    std::map<QString, Fields> byId;
};

} // namespace

void addTimeLimits(StandInServer& server) {
    server.onStudent(CmdStr::GET_T_LIMIT_SET, [&](const Request&, const Student& student) {
        return Answer::single(server.state<TimeLimits>().of(student));
    });
    server.onStudent(CmdStr::SET_TIME_LIMIT, [&](const Request& request, const Student& student) {
        server.state<TimeLimits>().of(student) = {request.text(2), request.text(3), request.text(4), request.text(5)};
        return Answer::single();
    });
}

} // namespace tendrel::standin
