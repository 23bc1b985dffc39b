#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "server/commands/Wallets.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr auto ANY = "*";

struct SystemParameters {
    std::map<QString, QString> values{{"S_SYSTEM_DOWNFIL", "N"}, {"S_SYSTEM_STU", "1001,1003"}, {"S_SYSTEM_TERM", "2"}};
};

Fields describe(StandInServer& server, const Student& student) {
    const int coins = server.state<Wallets>().byId[student.id].coins;
    return {student.id,     student.code,        student.state, student.nickName,
            student.name,   student.gender,      coins,         formatDate(student.birth),
            student.school, "好好学习，天天向上"};
}

bool matches(const QString& value, const QString& wanted) {
    return wanted == ANY || value.contains(wanted);
}

void addStudents(StandInServer& server) {
    server.on(CmdStr::SELECT_STUDENT, [&](const Request& request) {
        const Student* student = server.school().find(request.text(2));
        return student ? Answer::single(describe(server, *student)) : School::noSuchStudent();
    });
    server.on(CmdStr::SEARCH_STUDENT, [&](const Request& request) {
        std::vector<Fields> found;
        for (const Student& student : server.school().students)
            if (matches(student.id, request.text(1)) && matches(student.name, request.text(4)))
                found.push_back(describe(server, student));
        return Answer::rows(found);
    });
    server.onStudent(CmdStr::CHG_LOG_STAT, [](const Request&, const Student&) { return Answer::single(); });
}

void addSystemParameters(StandInServer& server) {
    server.on(TendrelCmdStr::QUERY_SYS_PARAM, [&](const Request& request) {
        std::vector<Fields> rows;
        for (const auto& [name, value] : server.state<SystemParameters>().values)
            rows.push_back({request.text(1), name, value});
        return Answer::rows(rows);
    });
    server.on(TendrelCmdStr::UPDATE_SYS_PARAM, [&](const Request& request) {
        server.state<SystemParameters>().values[request.text(2)] = request.text(4);
        return Answer::single();
    });
}

} // namespace

void addBackOffice(StandInServer& server) {
    addStudents(server);
    addSystemParameters(server);
}

} // namespace tendrel::standin
