#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "server/commands/TaskLog.h"
#include "server/commands/Today.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr int DAYS_KEPT = 90;

/// A day without tasks has a blank for its list.
Fields dayRecord(const Student& student, QDate day, const QString& mark, const QStringList& entries) {
    return {student.id, formatDate(day), mark, entries.isEmpty() ? " " : entries.join(',')};
}

QString entry(const Student& student, QDate day, const Task& task, int first, int second) {
    const int accuracy = student.figure(QString("accuracy ") + task.code, day, 78, 100);
    return QString("%1:%2 %3 %4").arg(task.code).arg(first).arg(second).arg(second > 0 ? accuracy : 0);
}

/// Its figures are the groups set, the groups finished and the accuracy.
Fields todayRecord(const Student& student, QDate today) {
    QStringList entries;
    for (const Task& task : tasksOf(student, today))
        entries.prepend(entry(student, today, task, task.groups, task.groups - task.unfinished));
    return dayRecord(student, today, stateOf(student, today), entries);
}

QString pastMark(const Student& student, QDate day) {
    if (student.isOnLeave(day))
        return "B";
    if (stayedAway(student, day))
        return "W";
    return finishedTasks(student, day) ? "Y" : "N";
}

/// Its figures are the minutes, the items and the accuracy.
Fields pastRecord(const Student& student, QDate day) {
    QStringList entries;
    for (const Task& task : tasksOf(student, day)) {
        const auto figure = [&](const char* what, int lowest, int highest) {
            return student.figure(QString(what) + task.code, day, lowest, highest);
        };
        if (figure("set ", 1, 5) <= task.groups)
            entries.prepend(entry(student, day, task, task.groups * figure("minutes ", 2, 4),
                                  task.groups * figure("items ", 6, 12)));
    }
    return dayRecord(student, day, pastMark(student, day), entries);
}

} // namespace

void addTaskRecord(StandInServer& server) {
    server.onStudent(TendrelCmdStr::QRY_USER_TASK_TODAY, [&](const Request&, const Student& student) {
        return Answer::single(todayRecord(student, server.today()));
    });
    server.onStudent(TendrelCmdStr::QRY_USER_TASK2, [&](const Request& request, const Student& student) {
        std::vector<Fields> rows;
        for (int daysAgo = 1; daysAgo <= DAYS_KEPT; ++daysAgo) {
            const QDate day = server.today().addDays(-daysAgo);
            if (formatDate(day) >= request.text(2) && formatDate(day) <= request.text(3))
                rows.push_back(pastRecord(student, day));
        }
        return Answer::rows(std::move(rows));
    });
}

} // namespace tendrel::standin
