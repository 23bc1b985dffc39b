#pragma once

#include "server/School.h"

namespace tendrel::standin {

/// A day's work of one kind, in groups.
struct Task {
    const char* code;
    int groups;
    int unfinished;
};

std::vector<Task> tasksOf(const Student& student, QDate day);
/// "B" on leave, "Y" when all is done, "N" while it is not.
QString stateOf(const Student& student, QDate day);

} // namespace tendrel::standin
