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
    on(GET_SYS_PARAM, [this](const Reply& reply) { showParameter(reply); });
    on(UP_DOWN_SWITCH, [this](const Reply& reply) { finishValve(reply); });
    on(UP_DOWN_ID, [this](const Reply& reply) { finishExempt(reply); });
    request(*this, GET_SYS_PARAM, {TendrelCmdStr::QUERY_SYS_PARAM, GROUP}, SendCommandVO::QUEUE_SCREEN);
}

void UpdateValveRow::showParameter(const Reply& reply) {
    if (!reply.isRow())
        return;
    if (reply.text(2) == VALVE.name) {
        nowSitch_ = reply.text(3);
        valve_.setText(nowSitch_);
    } else if (reply.text(2) == EXEMPT.name) {
        nowSitchId_ = reply.text(3);
        exempt_.setText(nowSitchId_);
    }
}

void UpdateValveRow::run() {
    const Change change{valve_.text(), exempt_.text()};
    if (isBlank(change.valve) || isBlank(change.exempt))
        return;
    if (change.valve != "Y" && change.valve != "N")
        return toast("请输入正确的开关符号：Y/N");
    if (change.valve == nowSitch_)
        return writeExempt(change.exempt);
    request(*this, UP_DOWN_SWITCH, VALVE.update(change.valve), SendCommandVO::QUEUE, change);
}

void UpdateValveRow::finishValve(const Reply& reply) {
    const auto& change = reply.para<Change>();
    if (!reply.failed())
        nowSitch_ = change.valve;
    toast(reply.failed() ? "下载开关修改失败" : "下载开关修改成功： " + nowSitch_);
    writeExempt(change.exempt);
}

void UpdateValveRow::writeExempt(const QString& exempt) {
    // A list too long for the input is shown cut off, and must not be written back like that.
    if (exempt != nowSitchId_.left(EXEMPT_LENGTH))
        request(*this, UP_DOWN_ID, EXEMPT.update(exempt), SendCommandVO::QUEUE, exempt);
}

void UpdateValveRow::finishExempt(const Reply& reply) {
    if (reply.failed())
        return toast("下载名单修改失败");
    nowSitchId_ = reply.para<QString>();
    toast("下载名单修改成功： " + nowSitchId_);
}

} // namespace tendrel
