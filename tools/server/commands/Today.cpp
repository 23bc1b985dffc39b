#include "server/commands/Today.h"

#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr Task DILIGENT_DAY[] = {{"Y.cd", 1, 0}, {"za.P", 1, 0}, {"@y.O", 2, 1}, {"yy.D", 2, 0},
                                 {"yy.E", 4, 1}, {"yy.R", 3, 1}, {"yy.W", 5, 0}};

} // namespace

std::vector<Task> tasksOf(const Student& student, QDate day) {
    if (student.isOnLeave(day))
        return {};
    std::vector<Task> tasks(std::begin(DILIGENT_DAY), std::end(DILIGENT_DAY));
    if (student.id != School::ONLY_CHILD_ID)
        for (Task& task : tasks)
            task.unfinished = student.figure(QString("unfinished ") + task.code, day, 0, task.groups - 1);
    return tasks;
}

QString stateOf(const Student& student, QDate day) {
    if (student.isOnLeave(day))
        return "B";
    const auto tasks = tasksOf(student, day);
    return std::all_of(tasks.begin(), tasks.end(), [](const Task& task) { return task.unfinished == 0; }) ? "Y" : "N";
}

void addToday(StandInServer& server) {
    server.onStudent(TendrelCmdStr::GET_TODAY_TASK_STATE, [&](const Request&, Student& student) {
        return Answer::single({stateOf(student, server.today()), student.figure("coins", server.today(), 20, 90)});
    });
    server.onStudent(TendrelCmdStr::GET_TODAY_TASK_NUM_F, [&](const Request&, Student& student) {
        std::vector<Fields> rows;
        for (const Task& task : tasksOf(student, server.today()))
            rows.push_back({task.code, task.unfinished, task.groups - task.unfinished});
        return Answer::rows(rows);
    });
}

} // namespace tendrel::standin
