#include "app/screens/account/admin/UpdateValveRow.h"

#include "shared/names/TendrelCmdStr.h"

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> GET_SYS_PARAM{"SuperUserScreenGetSysParam"};
constexpr Topic<DataResultVO> UP_DOWN_SWITCH{"SuperUserScreenUpDownSwitch"};
constexpr Topic<DataResultVO> UP_DOWN_ID{"SuperUserScreenUpDownId"};

constexpr auto GROUP = "@SYSTEMPARAM";
constexpr int EXEMPT_LENGTH = 30;

/// The fixed fields of a parameter's record, which is always written whole.
struct Parameter {
    const char* name;
    const char* description;
    const char* flag;

    Fields update(const QString& value) const {
        return {TendrelCmdStr::UPDATE_SYS_PARAM, GROUP, name, name, value, description, "", "", flag, "82"};
    }
};

constexpr Parameter VALVE{"S_SYSTEM_DOWNFIL", "更新版本阀门控制 N控制 Y开放", "0"};
constexpr Parameter EXEMPT{"S_SYSTEM_STU", "不受阀门控制学生标识", "2"};

} // namespace

UpdateValveRow::UpdateValveRow()
    : AdminRow("修改下载开关", {{.prompt = "Y/N", .maxChars = 5}, {.prompt = "IDs", .maxChars = EXEMPT_LENGTH}}) {
    on(GET_SYS_PARAM, [this](const Reply& reply) { showParameters(reply); });
    on(UP_DOWN_SWITCH, [this](const Reply& reply) { finishValve(reply); });
    on(UP_DOWN_ID, [this](const Reply& reply) { finishExempt(reply); });
    ask(*this, GET_SYS_PARAM, {TendrelCmdStr::QUERY_SYS_PARAM, GROUP}, SendCommandVO::QUEUE_SCREEN);
}

void UpdateValveRow::showParameters(const Reply& reply) {
    // Values from a reading that failed may not be what the server has.
    if (reply.failed())
        return;
    for (const Reply parameter : reply.rows()) {
        if (parameter.text(2) == VALVE.name) {
            nowSitch_ = parameter.text(3);
            valve_.setText(nowSitch_);
        } else if (parameter.text(2) == EXEMPT.name) {
            nowSitchId_ = parameter.text(3);
            exempt_.setText(nowSitchId_);
        }
    }
}

void UpdateValveRow::run() {
    const Change typed{valve_.text(), exempt_.text(), exempt_.isCut()};
    if (isBlank(typed.valve) || isBlank(typed.exempt))
        return;
    if (typed.valve != "Y" && typed.valve != "N")
        return toast("请输入正确的开关符号：Y/N");
    // A value that the input cut is shown otherwise than the server has it, and must not be written back like that.
    if (typed.valve == nowSitch_ || valve_.isCut())
        return writeExempt(typed);
    change(*this, UP_DOWN_SWITCH, VALVE.update(typed.valve), SendCommandVO::QUEUE, typed);
}

void UpdateValveRow::finishValve(const Reply& reply) {
    const auto& sent = reply.para<Change>();
    if (reply.succeeded())
        nowSitch_ = sent.valve;
    toast(reply.failed() ? "下载开关修改失败" : "下载开关修改成功： " + nowSitch_);
    writeExempt(sent);
}

void UpdateValveRow::writeExempt(const Change& typed) {
    if (typed.exempt != nowSitchId_ && !typed.isExemptCut)
        change(*this, UP_DOWN_ID, EXEMPT.update(typed.exempt), SendCommandVO::QUEUE, typed.exempt);
}

void UpdateValveRow::finishExempt(const Reply& reply) {
    if (reply.failed())
        return toast("下载名单修改失败");
    nowSitchId_ = reply.para<QString>();
    toast("下载名单修改成功： " + nowSitchId_);
}

} // namespace tendrel
