#include "app/screens/account/admin/PadRows.h"

#include "app/screens/account/admin/StudentSearch.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> CHG_USER_LOG_STAT{"SuperUserScreenChgUserLogStat"};
constexpr Topic<DataResultVO> GET_STD_OPCODE{"SuperUserScreenGetStdOpcode"};
constexpr Topic<DataResultVO> SET_PWD{"SuperUserScreenSetPwd"};
constexpr Topic<DataResultVO> SET_CHAT{"SuperUserScreenSetChat"};
constexpr Topic<DataResultVO> GET_CHAT{"SuperUserScreenGetChat"};

constexpr struct {
    const char* label;
    const char* value;
} LOGS[] = {{"桌面", "2"}, {"系统", "1"}};

constexpr auto PASSWORD_FAILED = "强制修改密码失败";

} // namespace

LogUploadRow::LogUploadRow() : AdminRow("上传日志", {{.prompt = "ID", .maxChars = ID_LENGTH}}) {
    double left = PADDING;
    for (const auto& log : LOGS) {
        Radio& radio = logs_.add(add<Radio>(log.label));
        radio.setPosition(left, button().bottom() + PADDING / 2);
        left += radio.width() + 2 * PADDING;
    }
    fitCard();
    on(CHG_USER_LOG_STAT, [](const Reply& reply) {
        tell(reply, toldOfChange(reply, "成功设置： " + reply.para<QString>() + " 上传日志！", "设置失败！"));
    });
}

void LogUploadRow::run() {
    if (!checkId())
        return;
    change(*this, CHG_USER_LOG_STAT, {CmdStr::CHG_LOG_STAT, id(), LOGS[logs_.selectedIndex()].value},
           SendCommandVO::QUEUE, id());
}

ForcedPasswordRow::ForcedPasswordRow()
    : AdminRow("强制修改密码",
               {{.prompt = "ID", .maxChars = SHORT_ID_LENGTH}, {.prompt = "Pwd", .maxChars = 8, .masked = true}}) {
    on(GET_STD_OPCODE, [this](const Reply& reply) { changeIfMeant(reply); });
    toastOn(SET_PWD, "强制修改密码成功", PASSWORD_FAILED);
    on(SET_PWD, [this](const Reply&) { finish(); });
}

void ForcedPasswordRow::run() {
    const Change typed{id().trimmed(), input(1).text()};
    if (!checkId() || !checkFilled(input(1), "请输入密码"))
        return;
    if (!running_)
        return start(typed);
    if (typed == running_)
        next_.reset();
    else
        next_ = typed;
}

void ForcedPasswordRow::start(const Change& change) {
    running_ = change;
    ask(*this, GET_STD_OPCODE, StudentSearch::byId(change.id), SendCommandVO::QUEUE_SCREEN, change);
}

void ForcedPasswordRow::changeIfMeant(const Reply& reply) {
    const auto& wanted = reply.para<Change>();
    if (const auto code = StudentSearch::loginCode(reply, wanted.id))
        return change(*this, SET_PWD, {TendrelCmdStr::SET_PWD_FORCE, *code, wanted.password});
    if (reply.succeeded())
        toast(noStudent(wanted.id));
    else
        tell(reply, PASSWORD_FAILED);
    finish();
}

void ForcedPasswordRow::finish() {
    running_.reset();
    if (const auto next = std::exchange(next_, std::nullopt))
        start(*next);
}

PadFlagsRow::PadFlagsRow()
    : AdminRow("修改聊天", {{.prompt = "ID", .maxChars = SHORT_ID_LENGTH}, {.prompt = "Chat", .maxChars = 8}}) {
    toastOn(SET_CHAT, "聊天状态修改成功！", "聊天状态修改失败！");
    on(SET_CHAT, [this](const Reply& reply) {
        // What the pad has now shows in the input, for the student whose flags were written.
        if (reply.outcome() == Outcome::Lost && reply.para<QString>() == id())
            ask(*this, GET_CHAT, {CmdStr::QRY_CHAT_STAT, id()}, SendCommandVO::QUEUE, id());
    });
    on(GET_CHAT, [this](const Reply& reply) {
        constexpr int FLAGS = 3;
        if (const Reply flags = record(reply);
            reply.succeeded() && flags.size() > FLAGS && reply.para<QString>() == id())
            input(1).setText(flags.text(FLAGS));
    });
}

void PadFlagsRow::run() {
    if (checkId())
        change(*this, SET_CHAT, {CmdStr::SET_CHAT_STAT, id(), input(1).text()}, SendCommandVO::QUEUE, id());
}

} // namespace tendrel
