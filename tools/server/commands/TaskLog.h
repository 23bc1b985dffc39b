#pragma once

#include "server/School.h"

namespace tendrel::standin {

// How a past day went.
bool stayedAway(const Student& student, QDate day);
bool finishedTasks(const Student& student, QDate day);

} // namespace tendrel::standin
