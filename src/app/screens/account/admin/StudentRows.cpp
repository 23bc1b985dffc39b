#include "app/screens/account/admin/StudentRows.h"

#include "app/screens/account/admin/StudentSearch.h"
#include "app/state/MyTools.h"
#include "shared/names/CmdStr.h"

#include <QMap>

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> GET_STUDENT_INFO{"SuperUserScreenGetStudentInfo"};
constexpr Topic<DataResultVO> SEARCH_STUDENT{"SuperUserScreenSearchStudent"};
constexpr Topic<DataResultVO> GET_LOG_STUDENT{"SuperUserScreenGetLogStudent"};
constexpr auto LOOK_UP_FAILED = "查询学生失败";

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

StudentScreenRow::StudentScreenRow(const QString& label, Wants wants, Topic<DataResultVO> replyTo, Open open)
    : AdminRow(label, {{.prompt = "ID", .maxChars = ID_LENGTH}}), wants_(wants), replyTo_(replyTo) {
    on(replyTo, [open = std::move(open)](const Reply& reply) {
        // A student whom the server does not know, or could not be asked for, has no screen to open.
        if (!reply.succeeded())
            return tell(reply, LOOK_UP_FAILED);
        open(reply.para<QString>(), record(reply));
    });
}

void StudentScreenRow::run() {
    if (wants_ == Wants::Id ? !checkId() : !checkFilled(input(0), NO_ID))
        return;
    // An earlier answer would open another student's screen.
    lookUp_.clear();
    ask(lookUp_, replyTo_, {CmdStr::SELECT_STUDENT, "", id()}, SendCommandVO::QUEUE_SCREEN, id());
}

TodayTasksRow::TodayTasksRow(Callback openTasks)
    : StudentScreenRow("今天任务情况", Wants::AnyText, GET_STUDENT_INFO,
                       [openTasks = std::move(openTasks)](const QString& id, const Reply& student) {
                           // The login code of the last student would set this one's password.
                           MyTools::myChild = {.operId = id, .realName = student.text(5)};
                           openTasks();
                       }) {}

TaskLogRow::TaskLogRow(std::function<void(const QString&)> openLog)
    : StudentScreenRow("任务日志", Wants::Id, GET_LOG_STUDENT,
                       [openLog = std::move(openLog)](const QString& id, const Reply&) { openLog(id); }) {}

SearchRow::SearchRow() : AdminRow("查询学生", {{.prompt = "ID/Name", .maxChars = ID_LENGTH}}) {
    on(SEARCH_STUDENT, [](const Reply& reply) { list(reply); });
}

void SearchRow::run() {
    const QString wanted = input(0).text();
    if (!checkFilled(input(0), "请输入ID或姓名"))
        return;
    ask(*this, SEARCH_STUDENT, hasId() ? StudentSearch::byId(wanted) : StudentSearch::byName(wanted),
        SendCommandVO::QUEUE_SCREEN, wanted);
}

void SearchRow::list(const Reply& reply) {
    // A part of the students would pass for all of them.
    if (!reply.succeeded())
        return tell(reply, LOOK_UP_FAILED);
    if (reply.rows().empty())
        return toast(noStudent(reply.para<QString>()));
    std::vector<RelListItemSpVO> found;
    for (const Reply student : reply.rows())
        found.push_back(readStudent(student));
    toast(listing(found), 3s);
}

} // namespace tendrel
