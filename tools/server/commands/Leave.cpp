#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr int LONGEST_LEAVE = 366;

/// Calls `change` for each day of "yyyyMMdd~yyyyMMdd".
Answer changeDays(const QString& period, const std::function<void(QDate)>& change) {
    const auto first = parseDate(period.section('~', 0, 0));
    const auto last = parseDate(period.section('~', 1));
    if (!first || !last || *last < *first || first->daysTo(*last) >= LONGEST_LEAVE)
        return Answer::error("请假日期不正确");
    for (QDate day = *first; day <= *last; day = day.addDays(1))
        change(day);
    return Answer::single();
}

} // namespace

void addLeave(StandInServer& server) {
    server.onStudent(TendrelCmdStr::USR_ASK4_BREAK, [](const Request& request, Student& student) {
        return changeDays(request.text(3), [&](QDate day) { student.leaveDays.insert(day); });
    });
    server.onStudent(TendrelCmdStr::STD_BACK4_BREAK, [](const Request& request, Student& student) {
        return changeDays(request.text(3), [&](QDate day) { student.leaveDays.erase(day); });
    });
    server.onStudent(TendrelCmdStr::QRY_BREAK_DAY, [](const Request& request, const Student& student) {
        std::vector<Fields> days;
        for (const QDate day : student.leaveDays)
            if (const QString text = formatDate(day); request.text(2) <= text && text <= request.text(3))
                days.push_back({text});
        return Answer::rows(days);
    });
}

} // namespace tendrel::standin
