/*
 * Checks the home tab from sign-in through pulls to refresh: the gauge, the badges for each kind
 * of task, the time stamp, the leave panel and the push warning. The fixture's serve() scripts the
 * counts, and pull() drags the page down to ask for them again. Most tests compare the texts on
 * screen, while the last two try a panel and the ring on their own.
 */
#include "app/screens/reports/today/AnimaRing.h"
#include "app/screens/reports/today/TodayPanels.h"
#include "components/extensions/AndroidLib.h"
#include "components/lists/PullToRefreshList.h"
#include "support/Parent.h"
#include "support/RecordingContext.h"

namespace tendrel {
namespace {

constexpr auto STATE = TendrelCmdStr::GET_TODAY_TASK_STATE;
constexpr auto COUNTS = TendrelCmdStr::GET_TODAY_TASK_NUM_F;
constexpr auto PRAISE = "王小明 几乎做完全部任务啦";
constexpr auto PUSH_WARNING = "消息通知异常，点击这里";

struct HomeTab : AppTest {
    /// Each row is a code, the unfinished groups and the finished ones.
    void serve(std::vector<Fields> rows) { server.on(COUNTS, standin::Answer::rows(std::move(rows))); }
    TestDevice& pull() { return parent.drag({160, 100}, {160, 400}); }
    double topOf(const QString& label) { return parent.the(label).stageBounds().top(); }
};

TEST_F(HomeTab, ShowsTheGaugeAndTheKnownKindsInReverseOrder) {
    // Counts are read leniently: "1.9" unfinished becomes 1 and " 2 " finished becomes 2, which
    // gives 2/3 and 67%. The unknown kind gets no badge and adds nothing to the gauge.
    serve({{"yy.W", "1.9", " 2 "}, {"zz.Z", "", "x"}, {"yy.R", 0, 0}});
    parent.signIn();

    EXPECT_THAT(parent.texts(), IsSupersetOf({"67%", "2/3", "0/0", "登录账号:wangxm\n学习ID:1001"}));
    EXPECT_DOUBLE_EQ(topOf("单词") - topOf("阅读"), 78);
    EXPECT_TRUE(parent.shows(parent.now().toString("MM-dd  HH:mm")));
    EXPECT_THAT(server.lastParameters(COUNTS), ElementsAre("1001"));
}

TEST_F(HomeTab, DrawsNothingOnceTheGaugeHasSettled) {
    parent.signIn().advance(1s);
    ASSERT_TRUE(parent.shows(PRAISE));
    const int frames = parent.framesDrawn();
    parent.advance(10s);
    // An unchanged frame count over ten seconds shows that the finished animation no longer causes
    // redraws.
    EXPECT_EQ(parent.framesDrawn(), frames);
}

TEST_F(HomeTab, APullAsksOnlyForTheCountsAndShowsTheBadgesOfTheAnswerThatTheGaugeShows) {
    serve({{"yy.W", 1, 4}, {"yy.R", 0, 3}, {"Y.cd", 1, 1}});
    // Two minutes pass so that the new time stamp differs from the one of sign-in, as it shows
    // minutes only.
    parent.signIn().advance(2min);
    serve({{"yy.W", 0, 5}, {"yy.D", 3, 0}});
    server.forgetRequests();
    pull().advance(2s);

    EXPECT_THAT(server.commands(), ElementsAre(COUNTS));
    const QStringList texts = parent.texts();
    // The gauge is 5 of 8, or 62.5 percent, rounded to 63. Kinds missing from the new answer must
    // lose their old badges.
    EXPECT_THAT(texts, AllOf(IsSupersetOf({"63%", "朗读", "0/3", "单词", "5/5"}),
                             Not(AnyOf(Contains("阅读"), Contains("3/3"), Contains("卡片"), Contains("1/2")))));
    EXPECT_DOUBLE_EQ(topOf("单词") - topOf("朗读"), 78);
    EXPECT_TRUE(parent.shows(parent.now().toString("MM-dd  HH:mm")));
}

TEST_F(HomeTab, PraisesFromFourFifthsAndTakesItBackOnARefresh) {
    serve({{"yy.W", 1, 4}});
    parent.signIn();
    EXPECT_TRUE(parent.shows(PRAISE));

    // The second pull overtakes the run that the first one began.
    pull().advance(300ms);
    // Four of five groups are exactly 80 percent and earn the praise; three of four are 75 percent
    // and withdraw it, even while the earlier animation is running.
    serve({{"yy.W", 1, 3}});
    pull().advance(3s);
    EXPECT_THAT(parent.texts(), AllOf(Contains("75%"), Not(Contains(PRAISE))));
}

TEST_F(HomeTab, OutlivesFailedRepliesAndBuildsItsBadgesWhenRowsCome) {
    server.failNext(STATE, Fault::OneByteError);
    server.failNext(COUNTS, Fault::ErrorStatus);
    parent.signIn();
    EXPECT_THAT(parent.texts(), AllOf(Contains("0%"), Not(Contains("单词"))));

    serve({{"yy.W", "2147483647", "2147483647"}, {"yy.R", "-9e99", 0}});
    pull().advance(2s);
    // The badge adds 2147483647 twice, and the sum 4294967294 no longer fits a signed 32-bit
    // integer. The huge negative count in the other row must not push the gauge past 100%.
    EXPECT_THAT(parent.texts(), IsSupersetOf({"100%", "单词", "2147483647/4294967294"}));
}

TEST_F(HomeTab, KeepsTheLastGoodFiguresAndTimeWhenAPullFails) {
    serve({{"yy.W", 1, 2}});
    parent.signIn().advance(2min);
    const QString stamp = parent.now().addSecs(-120).toString("MM-dd  HH:mm");
    ASSERT_TRUE(parent.shows(stamp));
    serve({{"yy.W", 0, 9}});
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        // One row arrives before the fault. Its 9/9 must not show, and the stamp has to stay that
        // of the last good answer.
        server.failNext(COUNTS, fault, 1);
        pull().advance(2s);
        EXPECT_THAT(parent.texts(), AllOf(IsSupersetOf<QStringList>({"67%", "2/3", stamp}), Not(Contains("9/9"))));
        EXPECT_FALSE(parent.the<PullToRefreshList>().isLoading());
    }
}

TEST_F(HomeTab, AsksForTheCountsOnceThoughTheStateComesWithRows) {
    server.on(STATE, standin::Answer::rows({{"N"}, {"N"}, {"N"}}, {"N"}));
    parent.signIn();
    EXPECT_THAT(server.requests(COUNTS), SizeIs(1));
    EXPECT_TRUE(parent.shows(PRAISE));
}

TEST_F(HomeTab, ShowsTheLeavePanelWithoutAskingForCounts) {
    parent.signIn(School::ON_LEAVE_PHONE);
    pull().advance(1s);
    EXPECT_THAT(parent.texts(), ElementsAre("陈雨桐", "今天请假了", "登录账号:chenyt 学习ID:1005", "重置密码"));
    EXPECT_THAT(server.requests(COUNTS), IsEmpty());

    parent.tap("重置密码");
    EXPECT_EQ(parent.screen(), "ModifyPadPswScreen");
}

TEST_F(HomeTab, IsWhereThePadPasswordLeadsBackTo) {
    parent.signIn().tap("重置密码");
    EXPECT_EQ(parent.screen(), "ModifyPadPswScreen");
    parent.back();
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
}

TEST_F(HomeTab, WarnsUntilThePushServiceHasRegisteredTheDevice) {
    // The extension has to be installed before sign-in, since the warning depends on the id it
    // returns. An empty id means not registered.
    auto& push = RecordingContext::install(AndroidLib::EXTENSION);
    push.answer("get_regID", "");
    parent.signIn().tap(PUSH_WARNING);
    EXPECT_THAT(parent.texts(), Contains(HasText("微信号" + server.deployment().supportHandle + "接收推送")));

    EXPECT_FALSE(parent.tap("ok").shows(PRAISE));
    // Closing the help text changes nothing; only this event from the service removes the warning
    // and makes room for the praise.
    push.status.emit("registID", "device-1");
    parent.advance(2s);
    EXPECT_THAT(parent.texts(), AllOf(Contains(PRAISE), Not(Contains(PUSH_WARNING))));
}

TEST_F(HomeTab, TakesAFailedCallForNoRegistration) {
    RecordingContext::install(AndroidLib::EXTENSION).answer("get_regID", "Call Failed");
    EXPECT_TRUE(parent.signIn().shows(PUSH_WARNING));
}

TEST(NotStartedPanel, TakesATapButNoDragOnItsLink) {
    Parent parent;
    parent.signIn();
    int asked = 0;
    stage().gpuRoot().add<NotStartedPanel>(ChildVO{}, [&] { ++asked; });
    const QPointF link = parent.the("需要请假？").stageBounds().center();
    // Just one of these gestures may count as a tap. Movement is judged per axis: 10 along one
    // axis is a drag, while 9 on both is still a tap, though the finger travels farther.
    parent.drag(link, link + QPointF(10, 0)).drag(link, link + QPointF(9, 9));
    EXPECT_EQ(asked, 1);
}

TEST(AnimaRing, FillsItsUpperHalfByWidthOrShowsAWholePie) {
    TestDevice device;
    stage().start();
    const QPointF center(160, 200);
    auto& ring = stage().gpuRoot().add<AnimaRing>(Qt::red, 200, 0.2);
    ring.setPosition(center);
    ring.setBackground(Qt::blue, 200, 1);
    const auto colorAt = [&](double x, double y) { return device.colorAt(center + QPointF(x, y)); };

    ring.setPercent(0.25);
    // A quarter of the width 200 ends at x = -50, between these two points. Filling by angle would
    // end near x = -71 and leave the first point blue. The lower half stays as empty as the
    // centre.
    EXPECT_EQ(colorAt(-53, -73), Qt::red);
    EXPECT_EQ(colorAt(-47, -77), Qt::blue);
    EXPECT_EQ(colorAt(-64, 64), colorAt(0, 0));

    ring.setPie({{Qt::green, 0, 0.75}, {Qt::black, 0.75, 0.25}});
    // Clockwise from the top, this point lies at 0.625 of a turn, inside the green share, and the
    // next at 0.875, inside the black one. The pie is drawn as a ring, so the point near the
    // centre is not green.
    EXPECT_EQ(colorAt(-64, 64), Qt::green);
    EXPECT_EQ(colorAt(-64, -64), Qt::black);
    EXPECT_NE(colorAt(20, 20), Qt::green);
}

} // namespace
} // namespace tendrel
