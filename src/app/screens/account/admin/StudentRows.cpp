#include "app/screens/account/admin/StudentRows.h"

#include "app/state/MyTools.h"
#include "shared/names/CmdStr.h"

#include <QMap>

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> GET_STUDENT_INFO{"SuperUserScreenGetStudentInfo"};
constexpr Topic<DataResultVO> SEARCH_STUDENT{"SuperUserScreenSearchStudent"};

RelListItemSpVO readStudent(const Reply& row) {
    return {.rstdId = row.text(1),
            .rstdCode = row.text(2),
            .realName = row.text(5),
            .nickName = row.text(4),
            .gender = row.text(6),
            .goldNum = row.text(7),
            .birth = row.text(8),
            .school = row.text(9),
            .sign = row.text(10),
            .operst = row.text(3)};
}

QString statusWord(const QString& letter) {
    static const QMap<QString, QString> WORDS{{"A", "正常"}, {"G", "观察"}, {"L", "锁定"}, {"X", "停用"}};
    return WORDS.value(letter, letter);
}

QString listing(const std::vector<RelListItemSpVO>& students) {
    QString text = "\n";
    for (const auto& each : students)
        text += QString("ID: %1   %2   %3   %4\n\n")
                    .arg(each.rstdId, each.rstdCode, each.realName, statusWord(each.operst));
    return text;
}

} // namespace

TodayTasksRow::TodayTasksRow(Callback openTasks) : AdminRow("今天任务情况", {{.prompt = "ID", .maxChars = ID_LENGTH}}) {
    on(GET_STUDENT_INFO, [openTasks = std::move(openTasks)](const Reply& reply) {
        MyTools::myChild.realName = reply.failed() ? QString() : record(reply).text(5);
        openTasks();
    });
}

void TodayTasksRow::run() {
    if (isBlank(id()))
        return;
    // An earlier answer would put another student's name to this ID.
    lookUp_.clear();
    MyTools::myChild.operId = id();
    ask(lookUp_, GET_STUDENT_INFO, {CmdStr::SELECT_STUDENT, "", id()}, SendCommandVO::QUEUE_SCREEN);
}

SearchRow::SearchRow() : AdminRow("查询学生", {{.prompt = "ID/Name", .maxChars = ID_LENGTH}}) {
    on(SEARCH_STUDENT, [](const Reply& reply) { list(reply); });
}

void SearchRow::run() {
    const QString wanted = input(0).text();
    if (isBlank(wanted))
        return;
    ask(*this, SEARCH_STUDENT, {CmdStr::SEARCH_STUDENT, hasId() ? wanted : "*", "*", "*", hasId() ? "*" : wanted, "*"},
        SendCommandVO::QUEUE_SCREEN);
}

void SearchRow::list(const Reply& reply) {
    // A part of the students would pass for all of them.
    if (reply.failed())
        return;
    std::vector<RelListItemSpVO> found;
    for (const Reply student : reply.rows())
        found.push_back(readStudent(student));
    toast(listing(found), 3s);
}

TaskLogRow::TaskLogRow(std::function<void(const QString&)> openLog)
    : AdminRow("任务日志", {{.prompt = "ID", .maxChars = ID_LENGTH}}), openLog_(std::move(openLog)) {}

void TaskLogRow::run() {
    if (hasId())
        openLog_(id());
}

} // namespace tendrel
