#include "platform/io/Dates.h"
#include "platform/io/Files.h"
#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelCmdStr.h"

#include <QCoreApplication>

namespace tendrel::standin {
namespace {

struct Exercise {
    const char* id;
    const char* recording;
    /// Backquotes mark the stressed words.
    const char* text;
};

constexpr auto EXERCISES = std::to_array<Exercise>({
    {"3101", "greeting.amr",
     "Say hello\n\n`Morning, Molly! Are you `well?\nI am `well. We are all `early.\n\n"
     "早上好，莫莉！你好吗？\n我很好。我们都来得很早。"},
    {"3102", "story.amr",
     "The yellow lion\n\nA yellow `lion ran away. Only `Mary knew why. Now we `all know.\n\n"
     "一只黄色的狮子跑掉了。只有玛丽知道为什么。现在我们都知道了。"},
    {"3103", "song.amr",
     "Sing along\n\nLa la la la la, la la la la.\nMm mm mm mm, mm mm mm.\n\n先唱一句，再哼出下一句。"},
});
constexpr int RECORDINGS_PER_STUDENT = 14;

QByteArray builtRecording(const char* name) {
    return readFile(joinPath(QCoreApplication::applicationDirPath() + "/../share/recordings", name)).value_or("");
}

const Exercise& exerciseOf(int recording) {
    return EXERCISES[recording % EXERCISES.size()];
}

/// Recording 0 is the latest.
QString pathOf(const Student& student, int recording) {
    return QString("/home/vqrt/userdata/%1/R%2-%3.amr")
        .arg(student.id, exerciseOf(recording).id)
        .arg(RECORDINGS_PER_STUDENT - recording);
}

Answer latestRecordings(const Student& student, QDate today, int most) {
    std::vector<Fields> rows;
    for (int i = 0; i < std::min(most, RECORDINGS_PER_STUDENT); ++i) {
        const QDate day = today.addDays(-1 - 2 * i);
        const QDateTime time = QDateTime(day, {17, 0}).addSecs(student.figure("recording", day, 0, 7200));
        rows.push_back(byNumber({{1, student.id}, {2, pathOf(student, i)}, {4, formatDate(time, "yyyy-MM-dd HH:mm")}}));
    }
    return Answer::rows(std::move(rows));
}

Answer exerciseText(const Request& request) {
    for (const Exercise& exercise : EXERCISES)
        if (request.text(3) == exercise.id)
            return Answer::single(byNumber({{1, exercise.id}, {8, exercise.text}}));
    return Answer::error("口语内容不存在");
}

} // namespace

void addRecordings(StandInServer& server) {
    for (const Student& student : server.school().students)
        for (int i = 0; i < RECORDINGS_PER_STUDENT; ++i)
            server.files().add(pathOf(student, i), [i] { return builtRecording(exerciseOf(i).recording); });

    server.onStudent(TendrelCmdStr::QUI_USER_AMR_FILE, [&](const Request& request, const Student& student) {
        return latestRecordings(student, server.today(), request.integer(2));
    });
    server.on(CmdStr::GET_YYOralByIdV2, exerciseText);
}

} // namespace tendrel::standin
