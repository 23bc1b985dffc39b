/*
 * Signs a parent in against a scripted server and checks how the desktop opens, switches screens
 * and gets over faults. The tests hold, fail or release single server commands, move the clock
 * with advance, and then read the screen name, the marked tab or the toasts. WaitingScreen stands
 * in for a screen that is slow to prepare, since it is ready only when its one request is
 * answered. A held command has to be released before the advance that is meant to deliver its
 * answer.
 */
#include "app/screens/common/DesktopScreen.h"
#include "app/state/AppStores.h"
#include "components/extensions/AndroidLib.h"
#include "framework/link/Request.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelConst.h"
#include "support/Parent.h"
#include "support/RecordingContext.h"

namespace tendrel {
namespace {

using Desktop = AppTest;

/// Is ready once the server has answered its queued request.
struct WaitingScreen final : DesktopScreen {
    static constexpr auto NAME = "WaitingScreen";
    static constexpr Topic<DataResultVO> ANSWER{"WaitingScreenAnswer"};

    WaitingScreen() : DesktopScreen(NAME) {
        // Subscribed at construction, ahead of prepare, so the answer cannot arrive before
        // anything listens for it.
        on(ANSWER, [this] { reportReady(); });
    }

    void prepare(const std::any&) override {
        // Goes into the queue of screen requests, so it also waits behind an earlier one that is
        // still unanswered. Holding either command therefore keeps the previous screen on show.
        ask(ANSWER, {CmdStr::GET_HOST_DATE_TIME}, {.type = SendCommandVO::QUEUE_SCREEN});
    }
};

TEST_F(Desktop, SwitchesScreensByItsTabsAndIgnoresTheBackKey) {
    EXPECT_TRUE(parent.signIn().shows("notifyListTips"));
    EXPECT_EQ(parent.openTab("me").screen(), "MainMenuScreen");
    EXPECT_EQ(parent.openTab("notify").screen(), "TendrelFAQScreen");
    EXPECT_EQ(parent.openTab("home").screen(), "TaskDoInfScreen");
    // The tabs were visited in the order me, notify, home, so a back key that followed them would
    // land on TendrelFAQScreen.
    parent.back();
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(Desktop, OpensWithoutTheNoticeDotWhenItsRequestsFail) {
    server.failNext(TendrelCmdStr::QRY_LATEST_PNEWS_TIME, Fault::ErrorStatus);
    server.failNext(TendrelCmdStr::QRY_VYR_NOTICE_CNT, Fault::OneByteError);
    EXPECT_FALSE(parent.signIn().shows("notifyListTips"));
}

TEST_F(Desktop, OpensButKeepsNoNewsTimeFromAnAnswerThatFailsAfterItsRows) {
    for (const auto fault : {Fault::Silence, Fault::ErrorStatus}) {
        SCOPED_TRACE(int(fault));
        // One row gets through before the fault strikes, so the news time has arrived by the time
        // its answer fails. It must not reach the cache.
        server.failAlways(TendrelCmdStr::QRY_LATEST_PNEWS_TIME, fault, 1);
        parent.submitNumber(School::ONE_CHILD_PHONE).advance(2min);
        EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
        EXPECT_EQ(ViewCache::find<QString>(TendrelConst::NEWS_LAST_TIME), nullptr);

        server.mend(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
        Facade::core().sendNotification(TendrelConst::SYS_LOG_OUT);
        parent.advance(1s);
    }
}

TEST_F(Desktop, OpensThoughAnotherScreenRequestCompletesAheadOfItsOwn) {
    server.hold(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    parent.submitNumber(School::ONE_CHILD_PHONE);
    // Sends a further screen request while the desktop's own answer is being delivered, so the two
    // overlap in the queue.
    Facade::core().listen(parent, Topic<DataResultVO>{"DesktopViewMediatorGetLastNewsTime"}, [] {
        sendRequest(Intent::Ask, Topic<DataResultVO>(), {CmdStr::GET_HOST_DATE_TIME},
                    {.type = SendCommandVO::QUEUE_SCREEN});
    });
    server.release(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    parent.advance(2s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(Desktop, ShowsAScreenThatPreparesBehindAnotherScreenRequest) {
    static constexpr auto WAITING = ScreenClass::of<WaitingScreen>();
    parent.signIn();
    server.hold(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    // Only occupies the queue: its answer goes to an empty topic, and WaitingScreen's request has
    // to wait until this one is released.
    sendRequest(Intent::Ask, Topic<DataResultVO>(), {TendrelCmdStr::QRY_LATEST_PNEWS_TIME},
                {.type = SendCommandVO::QUEUE_SCREEN});
    EXPECT_EQ(parent.open(WAITING).screen(), "TaskDoInfScreen");

    server.release(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    parent.advance(1s);
    EXPECT_EQ(parent.screen(), "WaitingScreen");
}

TEST_F(Desktop, GivesUpAScreenThatWaitsForTheTabPressedMeanwhileAndMarksTheTabOfTheScreenOnShow) {
    static constexpr auto WAITING = ScreenClass::of<WaitingScreen>();
    parent.signIn();
    server.hold(CmdStr::GET_HOST_DATE_TIME);
    parent.open(WAITING).advance(20s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
    EXPECT_TRUE(parent.shows("bottom_home_down"));

    parent.tap("bottom_notify_up");
    EXPECT_EQ(parent.screen(), "TendrelFAQScreen");
    EXPECT_TRUE(parent.shows("bottom_notify_down"));
    // The answer comes after another tab was pressed, so it must no longer bring WaitingScreen up.
    server.release(CmdStr::GET_HOST_DATE_TIME);
    parent.advance(1s);
    EXPECT_EQ(parent.screen(), "TendrelFAQScreen");

    // The tab of the screen on show, pressed again, stays there.
    server.hold(CmdStr::GET_HOST_DATE_TIME);
    parent.open(WAITING).tap("bottom_notify_down");
    server.release(CmdStr::GET_HOST_DATE_TIME);
    parent.advance(1s);
    EXPECT_EQ(parent.screen(), "TendrelFAQScreen");

    // Reached by another way than its tab.
    parent.openTab("me").open(Screens::TENDREL_FAQ);
    // The mark follows the screen and not the last tab pressed, which was "me".
    EXPECT_TRUE(parent.shows("bottom_notify_down"));
    EXPECT_FALSE(parent.shows("bottom_me_down"));
}

TEST_F(Desktop, LeadsTheSuperUserBackOnALongSwipeToTheRight) {
    parent.signIn(School::SUPER_USER_PHONE).open(Screens::MODIFY_PAD_PSW);
    // From 20 to 270 is 250 across, which is not yet enough; 271 makes 251 and leads back.
    parent.drag({20, 400}, {270, 400});
    EXPECT_EQ(parent.screen(), "ModifyPadPswScreen");
    parent.drag({20, 400}, {271, 400});
    EXPECT_EQ(parent.screen(), "SuperUserScreen");
}

TEST_F(Desktop, SetsThePushAliasOnceTheDeviceIsRegistered) {
    auto& push = RecordingContext::install(AndroidLib::EXTENSION);
    push.answer("get_regID", "");
    parent.signIn();
    push.takeCalls();

    // Registration arrives only after the sign-in, whose calls were taken out above, so the single
    // call checked below stems from this event.
    push.status.emit("registID", "device-1");
    parent.advance(5s);
    EXPECT_THAT(push.takeCalls(), ElementsAre(HasText(School::ONE_CHILD_PHONE)));
}

TEST_F(Desktop, LogsShowsAndReportsAnUncaughtError) {
    parent.signIn().guard([] { throw Error("坏了"); });
    EXPECT_THAT(parent.takeUncaughtErrors(), SizeIs(1));

    EXPECT_THAT(parent.texts(), IsSupersetOf({"系统出错", "OK"}));
    EXPECT_THAT(server.lastParameters(CmdStr::Send_FAQ_Info), Contains(HasText("坏了")));
    EXPECT_TRUE(readFile(parent.directories().storage + "/ovu/err.log"));
    EXPECT_TRUE(parent.tap("OK").exited);
}

TEST_F(Desktop, OffersToReconnectOnceTheServerHasStayedAway) {
    parent.signIn();
    server.stop();
    parent.open(Screens::MODIFY_PAD_PSW).type("新密码1", "abc123").tap("确认").advance(3min);
    EXPECT_THAT(parent.toasts(), IsSupersetOf({"网络故障", "网络连接有问题", CHANGE_NOT_KNOWN}));

    server.listen();
    parent.tap("重新连接").advance(1s);
    parent.tap("确认").advance(1s);
    // Exactly one toast is expected, from the second confirmation: reconnecting must not by itself
    // report the password as changed.
    EXPECT_THAT(parent.toasts(), ElementsAre("成功修改密码"));
}

} // namespace
} // namespace tendrel
