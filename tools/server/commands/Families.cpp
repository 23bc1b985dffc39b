#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {

void addFamilies(StandInServer& server) {
    server.on(TendrelCmdStr::QRY_USER_BY_TEL, [&](const Request& request) {
        std::vector<Fields> children;
        for (const auto& student : server.school().students)
            if (student.parentPhone == request.text(1))
                children.push_back({student.id, student.code, student.name});
        return Answer::rows(children);
    });
    server.onStudent(TendrelCmdStr::GET_CUST_DATA, [&](const Request&, Student& student) {
        const int daysLeft = student.figure("days paid for", {}, 60, 400);
        return Answer::single(byNumber({{15, daysLeft}, {18, server.today().addDays(daysLeft).toString(Qt::ISODate)}}));
    });
}

} // namespace tendrel::standin
