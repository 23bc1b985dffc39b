#include "app/services/JPushMediator.h"
#include "app/services/ShareMediator.h"
#include "app/state/MyTools.h"
#include "components/extensions/AndroidLib.h"
#include "components/extensions/IJPush.h"
#include "components/extensions/ShareExtension.h"
#include "platform/messaging/Facade.h"
#include "shared/names/TendrelConst.h"
#include "support/RecordingContext.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

struct Services : Test, Owner {
    template <class Kind>
    Kind& registerAnew() {
        core.removeMediator(Kind::NAME);
        return core.registerMediator<Kind>();
    }

    TestRuntime device;
    Facade& core = Facade::core();
};

struct Push : Services {
    Push() { registerAnew<JPushMediator>(); }

    RecordingContext& bridge = RecordingContext::install(AndroidLib::EXTENSION);
};

TEST_F(Push, StartsAndTakesTheAliasAtEveryLogin) {
    core.sendNotification(TendrelConst::SET_JPUSH_ALIAS, "13800000001");
    registerAnew<JPushMediator>();
    core.sendNotification(TendrelConst::SET_JPUSH_ALIAS, "13800000002");
    MyTools::JPush->setTag("a,b");
    EXPECT_THAT(bridge.takeCalls(), ElementsAre("reg()", "init()", "set_alias(13800000001)", "reg()", "init()",
                                                "set_alias(13800000002)", "set_tags(a,b)"));
}

TEST_F(Push, AsksTheBridgeOnlyWhileNoIdWasReported) {
    core.removeMediator(JPushMediator::NAME);
    bridge.answer("get_regID", "asked");
    EXPECT_EQ(MyTools::JPush->getRegistID(), "asked");
    bridge.status.emit("registID", "reported");
    EXPECT_EQ(MyTools::JPush->getRegistID(), "reported");
    bridge.status.emit("registID", "");
    EXPECT_EQ(MyTools::JPush->getRegistID(), "asked");
}

TEST_F(Push, HandsOnNoticesAndNothingElse) {
    QStringList notices;
    MyTools::JPush->addJEventListener(*this, JPushEvent::NOTIFICATION,
                                      [&](const JPushEvent& notice) { notices.append(notice.data); });
    for (const char* code : {"onOpen", "recv_msg", "recv_notify", "other"})
        bridge.status.emit(code, code);
    EXPECT_THAT(notices, ElementsAre("recv_notify"));
}

struct Sharing : Services {
    Sharing() {
        Deployment& settings = device.settings();
        settings.wechatId = "wx";
        settings.wechatSecret = "ws";
        settings.qzoneId = "qi";
        settings.qzoneKey = "qk";
        settings.sdkKey = "key";
    }
};

TEST_F(Sharing, IsSetUpOnceByTheFirstRegistrationThatFindsTheExtension) {
    registerAnew<ShareMediator>().showShareMenu({});
    EXPECT_FALSE(MyTools::Share);

    auto& native = RecordingContext::install(ShareExtension::EXTENSION);
    registerAnew<ShareMediator>();
    registerAnew<ShareMediator>().showShareMenu({.title = "进步", .address = "private"});

    const QString weChat = R"({"appId":"wx","appSecret":"ws"})";
    EXPECT_THAT(
        native.takeCalls(),
        ElementsAre(
            QString(R"(configure({"19":{},"22":%1,"23":%1,"37":%1,"6":{"appId":"qi","appKey":"qk"}}))").arg(weChat),
            "start(key)",
            AllOf(HasText(R"("title":"进步")"), HasText(R"("type":4}, 320, 460))"), Not(HasText("private")))));
}

TEST_F(Sharing, IsOffWithoutItsKey) {
    device.settings().sdkKey.clear();
    auto& native = RecordingContext::install(ShareExtension::EXTENSION);
    registerAnew<ShareMediator>();
    EXPECT_THAT(native.takeCalls(), IsEmpty());
}

} // namespace
} // namespace tendrel
