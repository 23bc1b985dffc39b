#include "app/screens/reports/today/TodayPanels.h"
#include "app/state/MyTools.h"
#include "components/extensions/AndroidLib.h"
#include "gallery/Scene.h"
#include "support/Parent.h"
#include "support/RecordingContext.h"

namespace tendrel::gallery {
namespace {

void home(const Camera& camera) {
    Parent parent;
    parent.signIn().advance(1s);
    camera.shoot(parent);
    parent.drag({160, 480}, {160, 120}).advance(1s);
    camera.shoot(parent, "scrolled");

    parent.server.hold(TendrelCmdStr::GET_TODAY_TASK_NUM_F);
    parent.openTab("me").openTab("home").advance(1s);
    camera.shoot(parent, "loading");
    parent.server.release(TendrelCmdStr::GET_TODAY_TASK_NUM_F);

    parent.server.on(TendrelCmdStr::GET_TODAY_TASK_NUM_F, standin::Answer::rows({}));
    parent.openTab("me").openTab("home").advance(1s);
    camera.shoot(parent, "empty");
    parent.server.hold(TendrelCmdStr::GET_TODAY_TASK_NUM_F);
    parent.drag({160, 100}, {160, 400}).advance(1s);
    camera.shoot(parent, "refreshing");
    parent.server.failNext(TendrelCmdStr::GET_TODAY_TASK_NUM_F, Fault::ErrorStatus);
    parent.server.release(TendrelCmdStr::GET_TODAY_TASK_NUM_F);
    parent.advance(750ms);
    camera.shoot(parent, "failed");
}

void homeOnLeave(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn(School::ON_LEAVE_PHONE));
}

void homeNotStarted(const Camera& camera) {
    Parent parent;
    parent.signIn();
    stage().gpuRoot().add<NotStartedPanel>(MyTools::myChild, [] {});
    camera.shoot(parent);
}

void homeWithoutPush(const Camera& camera) {
    Parent parent;
    RecordingContext::install(AndroidLib::EXTENSION).answer("get_regID", "");
    parent.signIn(School::SEVERAL_CHILDREN_PHONE).tap("1003 : 李思琪").advance(3s);
    camera.shoot(parent);
    parent.tap("消息通知异常，点击这里").advance(1s);
    camera.shoot(parent, "help");
}

void menus(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn(School::SEVERAL_CHILDREN_PHONE), "children");
    parent.server.hold(TendrelCmdStr::QRY_VYR_NOTICE_CNT);
    parent.tap("1003 : 李思琪").advance(1s);
    camera.shoot(parent, "children-choosing");
    parent.server.release(TendrelCmdStr::QRY_VYR_NOTICE_CNT);
    parent.advance(1s);
    parent.server.hold(TendrelCmdStr::GET_CUST_DATA);
    camera.shoot(parent.openTab("me"), "main-loading");
    parent.server.release(TendrelCmdStr::GET_CUST_DATA);
    camera.shoot(parent.openTab("home").openTab("me"), "main");
    parent.tap("学习查询").advance(1s);
    camera.shoot(parent, "study");
    parent.server.failNext(TendrelCmdStr::GET_CUST_DATA, Fault::ErrorStatus);
    parent.back().advance(750ms);
    camera.shoot(parent, "main-failed");
}

const Scenes scenes{{"home", home},
                    {"home-leave", homeOnLeave},
                    {"home-not-started", homeNotStarted},
                    {"home-no-push", homeWithoutPush},
                    {"menu", menus}};

} // namespace
} // namespace tendrel::gallery
