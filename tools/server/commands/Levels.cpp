#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr int FIRST_GRADE = 3;
/// A level code begins with its grade plus this.
constexpr int GRADE_KEY_OFFSET = 5;
constexpr int LEVELS_PER_GRADE = 4;

/// The levels up to the grade after the student's, lowest first. The higher a level, the less of it is done.
Answer levels(const Student& student, const QString& kind) {
    const int count = (std::max(student.grade, FIRST_GRADE) + 2 - FIRST_GRADE) * LEVELS_PER_GRADE;
    std::vector<Fields> rows;
    for (int i = 0; i < count; ++i) {
        const int key = FIRST_GRADE + i / LEVELS_PER_GRADE + GRADE_KEY_OFFSET;
        const QString code = QString::asprintf("%02d01%02d", key, i % LEVELS_PER_GRADE + 1);
        const int total = student.figure(kind + code, student.birth, 40, 120);
        const int begun = std::min(total, total * 3 * (count - 1 - i) / (2 * count));
        const int wrong = begun * student.figure(kind + code + " wrong", student.birth, 5, 25) / 100;
        rows.push_back({code, begun - wrong, wrong, total - begun});
    }
    return Answer::rows(std::move(rows));
}

} // namespace

void addLevels(StandInServer& server) {
    for (const char* command : {TendrelCmdStr::QUERY_TJ_YYR, TendrelCmdStr::QUERY_TJ_YYE, TendrelCmdStr::QUERY_TJ_YCD})
        server.onStudent(command, [=](const Request&, const Student& student) { return levels(student, command); });
}

} // namespace tendrel::standin
