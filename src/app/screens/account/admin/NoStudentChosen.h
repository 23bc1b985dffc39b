#pragma once

#include "app/state/MyTools.h"

namespace tendrel {

/// What a screen of the chosen child says when there is none. A parent's child comes with an ID; the back office
/// chooses a student by the ID typed on its row of today's tasks, and its screens have no field to type one in.
inline QString noStudentChosen() {
    return MyTools::IS_SU ? "请先在“今天任务情况”输入学生ID" : "请输入ID号";
}

} // namespace tendrel
