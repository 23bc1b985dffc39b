#pragma once

#include <QColor>
#include <QString>

#include <algorithm>
#include <array>

namespace tendrel {

/// How a kind of task shows in the ring and in its row. The pictures are regions of the app's atlas.
struct TaskKindLook {
    const char* code;
    QColor color;
    const char* icon;
    const char* title;
};

inline constexpr auto TASK_KIND_LOOKS = std::to_array<TaskKindLook>({
    {"yy.W", {0xA8, 0xFF, 0x00}, "taskSitList_word", "taskSitList_title_word"},
    {"yy.R", {0xF7, 0xE3, 0x00}, "taskSitList_read", "taskSitList_title_read"},
    {"yy.E", {0x79, 0xFF, 0xEB}, "taskSitList_exci", "taskSitList_title_exci"},
    {"yy.D", {0xF0, 0x9C, 0xFF}, "taskSitList_spoke", "taskSitList_title_spoke"},
    {"@y.O", {0xFF, 0xB6, 0x2D}, "taskSitList_oral", "taskSitList_title_oral"},
});

/// Null for a kind that has no look of its own.
inline const TaskKindLook* taskKindLook(const QString& code) {
    const auto found = std::find_if(TASK_KIND_LOOKS.begin(), TASK_KIND_LOOKS.end(),
                                    [&](const TaskKindLook& look) { return code == look.code; });
    return found == TASK_KIND_LOOKS.end() ? nullptr : &*found;
}

} // namespace tendrel
