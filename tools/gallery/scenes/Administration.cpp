#include "app/screens/account/leave/DateTimePicker.h"
#include "app/state/MyTools.h"
#include "gallery/Scene.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "shared/names/CmdStr.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

/// The administration mode, with `text` typed into the input of its first row, 今天任务情况.
Parent& typeInTheFirstRow(Parent& parent, const QString& text) {
    parent.signIn(School::SUPER_USER_PHONE).tap(*parent.findAll<TextInput>().front()).type(text);
    return parent;
}

void backOffice(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn(School::SUPER_USER_PHONE));
    parent.type("ID/Name", "小明").tap("查询学生").advance(3s);
    camera.shoot(parent, "search");
    parent.advance(4s);
    parent.type("小明", "9999").tap("查询学生").advance(500ms);
    camera.shoot(parent, "not-found");
    parent.advance(2s);
    parent.the<ScrollContainer>().scrollTo(360);
    camera.shoot(parent.type("Pwd", "abc123"), "middle");
    parent.drag({6, 540}, {6, 100}).advance(1s);
    parent.type("ID", School::ONLY_CHILD_ID);
    camera.shoot(parent, "end");
    parent.server.failNext(CmdStr::SET_CHAT_STAT, Fault::OneByteError);
    parent.tap("修改聊天").advance(1s);
    camera.shoot(parent, "failed");
}

/// What a tap says that sends nothing, or that the server refused.
void backOfficeToasts(const Camera& camera) {
    Parent parent;
    typeInTheFirstRow(parent, "abc").tap("今天任务情况").advance(1s);
    camera.shoot(parent, "refused");
    parent.advance(2s);
    parent.tap("请假").tap("确认").advance(1s);
    camera.shoot(parent, "no-student");
    parent.back().advance(3s);
    parent.the<ScrollContainer>().scrollTo(420);
    parent.tap("修改下载开关").advance(1s);
    camera.shoot(parent, "unchanged");
}

void studentToday(const Camera& camera) {
    Parent parent;
    typeInTheFirstRow(parent, "1002").tap("今天任务情况").advance(3s);
    camera.shoot(parent);
}

void leaveRequest(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::ASK_FOR_LEAVE_LIST).open(Screens::ASK_FOR_LEAVE));
    parent.tap(parent.the<PickerList>()).advance(1s);
    camera.shoot(parent, "days");
    parent.tapAt({160, 520}).tap("确认");
    camera.shoot(parent, "question");
    parent.server.failNext(TendrelCmdStr::USR_ASK4_BREAK, Fault::OneByteError);
    camera.shoot(parent.tap("确认"), "failed");

    parent.tap("好的");
    MyTools::gpuPopupLoayout->add<DateTimePicker>().show(parent.now().date());
    parent.advance(1s);
    camera.shoot(parent, "date-picker");
}

void leaveList(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::ASK_FOR_LEAVE_LIST));
    camera.shoot(parent.drag({280, 97}, {100, 97}), "open");
    camera.shoot(parent.tapAt({290, 97}), "question");
    parent.server.failNext(TendrelCmdStr::QRY_BREAK_DAY, Fault::ErrorStatus);
    parent.tap("取消").drag({160, 150}, {160, 400}).advance(1500ms);
    camera.shoot(parent, "failed");
}

void timeLimits(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn(School::SUPER_USER_PHONE).open(Screens::TIME_LIMIT), "empty");
    camera.shoot(parent.type("ID", School::ONLY_CHILD_ID).tap("查看时间控制"));
    parent.type("170000", "17").tap("设置时间控制").advance(1s);
    camera.shoot(parent, "refused");
}

const Scenes scenes{{"back-office", backOffice},         {"back-office-toasts", backOfficeToasts},
                    {"back-office-today", studentToday}, {"leave-request", leaveRequest},
                    {"leave-list", leaveList},           {"time-limits", timeLimits}};

} // namespace
} // namespace tendrel::gallery
