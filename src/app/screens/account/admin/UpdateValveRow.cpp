#include "app/screens/account/admin/UpdateValveRow.h"

#include "shared/names/TendrelCmdStr.h"

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> GET_SYS_PARAM{"SuperUserScreenGetSysParam"};
constexpr Topic<DataResultVO> UP_DOWN_SWITCH{"SuperUserScreenUpDownSwitch"};
constexpr Topic<DataResultVO> UP_DOWN_ID{"SuperUserScreenUpDownId"};

constexpr auto GROUP = "@SYSTEMPARAM";
constexpr int EXEMPT_LENGTH = 30;
constexpr auto EMPTY_EXEMPT = "下载名单为空：名单未修改";
constexpr auto UNCHANGED = "下载开关和名单没有改变";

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

void UpdateValveRow::lookUpIfLost(const Reply& reply) {
    // Read after the writes that are out, the values show what the server made of them, and are what the next tap
    // is compared with. Another screen's request does not drop this one.
    if (reply.outcome() == Outcome::Lost)
        ask(*this, GET_SYS_PARAM, {TendrelCmdStr::QUERY_SYS_PARAM, GROUP}, SendCommandVO::QUEUE);
}

void UpdateValveRow::showParameters(const Reply& reply) {
    // Values from a reading that failed may not be what the server has: the inputs stay as they were, and say why.
    if (reply.failed())
        return tell(reply, "读取下载开关失败");
    for (const Reply parameter : reply.rows()) {
        if (parameter.text(2) == VALVE.name) {
            nowSitch_.known = parameter.text(3);
            valve_.setText(nowSitch_.known);
        } else if (parameter.text(2) == EXEMPT.name) {
            nowSitchId_.known = parameter.text(3);
            exempt_.setText(nowSitchId_.known);
        }
    }
}

void UpdateValveRow::run() {
    const QString valve = valve_.text();
    const QString exempt = exempt_.text();
    if (valve != "Y" && valve != "N")
        return toast("请输入正确的开关符号：Y/N");
    // The input is blank too when the reading failed, which must not wipe the list on the server.
    if (isBlank(exempt))
        toast(EMPTY_EXEMPT);
    // A value that the input cut is shown otherwise than the server has it, and must not be written back like that.
    exemptTapped_ = exempt_.isCut() || isBlank(exempt) ? std::nullopt : std::optional(exempt);
    if (valve == nowSitch_.ahead() || valve_.isCut()) {
        // A blank list has been spoken of already.
        if (!changesExempt() && !isBlank(exempt))
            toast(UNCHANGED);
        return writeExempt();
    }
    nowSitch_.write(valve);
    change(*this, UP_DOWN_SWITCH, VALVE.update(valve), SendCommandVO::QUEUE, valve);
}

void UpdateValveRow::finishValve(const Reply& reply) {
    nowSitch_.answered(reply.para<QString>(), reply.succeeded());
    tell(reply, toldOfChange(reply, "下载开关修改成功： " + reply.para<QString>(), "下载开关修改失败"));
    writeExempt();
    lookUpIfLost(reply);
}

bool UpdateValveRow::changesExempt() const {
    return exemptTapped_ && *exemptTapped_ != nowSitchId_.ahead();
}

void UpdateValveRow::writeExempt() {
    if (!changesExempt())
        return;
    nowSitchId_.write(*exemptTapped_);
    change(*this, UP_DOWN_ID, EXEMPT.update(*exemptTapped_), SendCommandVO::QUEUE, *exemptTapped_);
}

void UpdateValveRow::finishExempt(const Reply& reply) {
    nowSitchId_.answered(reply.para<QString>(), reply.succeeded());
    tell(reply, toldOfChange(reply, "下载名单修改成功： " + reply.para<QString>(), "下载名单修改失败"));
    lookUpIfLost(reply);
}

} // namespace tendrel
