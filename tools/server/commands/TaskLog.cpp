#include "server/commands/TaskLog.h"

#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr int DAYS_KEPT = 90;
constexpr std::array ITEMS{"Word.Review", "Word.New", "Listen.Unit", "Read.Story", "Oral.Dialog", "Spell.Test"};

/// The days with a log, oldest first. The bounds are compared as texts, so the 31st closes any month.
std::vector<QDate> loggedDays(const Student& student, QDate today, const Request& request) {
    std::vector<QDate> days;
    for (QDate day = today.addDays(-DAYS_KEPT); day <= today; day = day.addDays(1)) {
        const QString date = formatDate(day);
        const bool isAsked = date >= request.text(2) && date <= request.text(3);
        if (isAsked && (day == today || !stayedAway(student, day)) && !student.isOnLeave(day))
            days.push_back(day);
    }
    return days;
}

void addEntries(std::vector<Fields>& rows, const Student& student, QDate day) {
    const int count = finishedTasks(student, day) ? student.figure("log entries", day, 6, 11) : 2;
    QDateTime start = QDateTime(day, {16, 30}).addSecs(student.figure("log start", day, 0, 1800));
    for (int i = 0; i < count; ++i) {
        const auto figure = [&](const char* what, int lowest, int highest) {
            return student.figure(what + QString::number(i), day, lowest, highest);
        };
        const int seconds = figure("log seconds", 120, 600);
        const int right = figure("log right", 8, 30);
        const int wrong = figure("log wrong", 0, 5);
        rows.push_back(byNumber({{1, student.id},
                                 {4, QString("%1(%2)").arg(ITEMS[i % ITEMS.size()]).arg(figure("log unit", 1, 12))},
                                 {5, formatDate(start, WIRE_DATE_TIME)},
                                 {6, formatDate(start.addSecs(seconds), WIRE_DATE_TIME)},
                                 {7, seconds},
                                 {8, right},
                                 {9, wrong},
                                 {10, right + wrong}}));
        start = start.addSecs(seconds + figure("log pause", 5, 90));
    }
}

} // namespace

bool stayedAway(const Student& student, QDate day) {
    return student.figure("log absence", day, 1, 7) == 1;
}

bool finishedTasks(const Student& student, QDate day) {
    return student.figure("log state", day, 1, 5) > 1;
}

void addTaskLog(StandInServer& server) {
    server.onStudent(TendrelCmdStr::QUERY_DEAL, [&](const Request& request, const Student& student) {
        std::vector<Fields> rows;
        for (const QDate day : loggedDays(student, server.today(), request))
            rows.push_back(
                byNumber({{1, student.id}, {3, formatDate(day)}, {8, finishedTasks(student, day) ? "Y" : "N"}}));
        return Answer::rows(std::move(rows));
    });
    server.onStudent(TendrelCmdStr::QUERY_DEALTR, [&](const Request& request, const Student& student) {
        std::vector<Fields> rows;
        for (const QDate day : loggedDays(student, server.today(), request))
            addEntries(rows, student, day);
        return Answer::rows(std::move(rows));
    });
}

} // namespace tendrel::standin
