#include "app/screens/account/feed/NoticeVO.h"
#include "app/screens/account/notices/NoticeItemRenderer.h"
#include "components/lists/PullToRefreshNewList.h"
#include "components/text/TendrelTextField.h"
#include "platform/display/TouchRouter.h"
#include "server/commands/Notices.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

/// How long a person's finger stays up between the taps of a double or triple tap.
constexpr Duration BETWEEN_TAPS = 120ms;

struct Taps : AppTest {
    /// Taps there `times` times, as fast as a person can.
    void tapOften(QPointF place, int times) {
        // The pause follows the last tap too, so 240ms have gone by when a double tap returns.
        for (int tap = 0; tap < times; ++tap)
            parent.tapAt(place).advance(BETWEEN_TAPS);
    }
    // Reads the place as it is now. Passed to tapOften, it is worked out once, so the later taps
    // hit the same point even when the label has gone.
    QPointF placeOf(const QString& label) { return parent.the(label).stageBounds().center(); }

    // Ends with the question on show. This tap is on the screen's own 确认; the next tap on 确认 is
    // the one that answers the question and sends the request.
    void openLeaveRequest() { parent.signIn().open(Screens::ASK_FOR_LEAVE).tap("确认").advance(1s); }
};

TEST_F(Taps, ADoubleTapThatClosesAScreenDoesNotActOnTheNext) {
    parent.signIn().openTab("me").tap("修改平板密码").type("新密码1", "abc123");
    tapOften(placeOf("确认"), 2);
    parent.advance(1s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    EXPECT_THAT(server.requests(TendrelCmdStr::SET_PWD_FORCE), SizeIs(1));

    // Dropping the second tap must not leave the main menu deaf to a later one.
    parent.tap("任务记录").advance(1s);
    EXPECT_EQ(parent.screen(), "TaskLoginNewScreen");
}

TEST_F(Taps, ATripleTapOnAQuestionLetsTheAnswerBeRead) {
    openLeaveRequest();
    tapOften(placeOf("确认"), 3);
    EXPECT_TRUE(parent.shows("请假成功"));
    EXPECT_THAT(server.requests(TendrelCmdStr::USR_ASK4_BREAK), SizeIs(1));

    parent.tap("好的");
    EXPECT_FALSE(parent.shows("请假成功"));
}

TEST_F(Taps, AFingerThatCameDownBeforeAnAlertOpenedDoesNotReachItOrWhatItCovers) {
    openLeaveRequest();
    // Keeps the answer back until the finger is down again.
    server.hold(TendrelCmdStr::USR_ASK4_BREAK);
    parent.tap("确认");
    // Down on the screen's own button, which would ask again and so close the answer.
    parent.press(placeOf("确认"));
    // The answer now opens while the finger is still down; lifting it before this point would make
    // an ordinary tap.
    server.release(TendrelCmdStr::USR_ASK4_BREAK);
    parent.advance(1s);
    parent.release().advance(1s);
    EXPECT_TRUE(parent.shows("请假成功"));
    // The question would be back if the lift had reached the button under the answer.
    EXPECT_FALSE(parent.shows("2025-04-16请假吗?"));
}

TEST_F(Taps, AFingerThatCameDownBeforeAScreenOpenedDoesNotReachIt) {
    parent.signIn().openTab("me").tap("修改平板密码").type("新密码1", "abc123");
    const QPointF button = placeOf("确认");
    server.hold(TendrelCmdStr::SET_PWD_FORCE);
    // The tap sends the request, and the press that follows stays down while the screen changes.
    parent.tapAt(button).press(button);
    server.release(TendrelCmdStr::SET_PWD_FORCE);
    // The lift comes later than a double tap's would, so a guard that only times the taps cannot
    // be what stops it.
    parent.advance(TouchRouter::DOUBLE_TAP_TIME);
    parent.release().advance(1s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
}

TEST_F(Taps, ADoubleTapOnAMenuRowOpensItsScreenAndNothingOnIt) {
    parent.signIn();
    for (const Duration gap : {60ms, 100ms, 160ms, 200ms, 280ms}) {
        SCOPED_TRACE(gap.count());
        // The round before ended on the chart screen, so the menu has to be opened again.
        parent.open(Screens::MAIN_MENU).advance(1s);
        const QPointF row = placeOf("学习查询");
        // A tap's lift takes a frame of its own.
        parent.tapAt(row).advance(gap - parent.frameLength());
        parent.tapAt(row).advance(1s);
        EXPECT_EQ(parent.screen(), "ChartSelectorScreen");
    }
}

TEST_F(Taps, ADoubleTapOpensTheEditModeOnceAndOnAnAlertsButtonDoesNotReachWhatTheAlertUncovers) {
    server.state<standin::Notices>().give(School::ONLY_CHILD_ID, 20);
    parent.signIn().openTab("notify");
    tapOften(placeOf("编辑"), 2);
    ASSERT_TRUE(parent.shows("item_del"));
    // Marks one notice and asks to delete it, which brings up the alert cancelled next.
    parent.tap("通知1").tap("item_del").advance(500ms);
    tapOften(placeOf("取消"), 2);
    parent.advance(1s);
    EXPECT_FALSE(parent.shows("是否删除已选信息？"));
    // A second tap that fell through to the list could mark or unmark a row, and the count would
    // no longer be 1.
    EXPECT_THAT(parent.the<PullToRefreshNewList<SharedNotice>>().selectedIndices(), SizeIs(1));
}

/// A tap that opens something, and a person's next tap on what it opened, away from the first.
struct JustOpened {
    // Also names the test, with underscores for spaces (login_form), because GoogleTest allows no
    // spaces there.
    const char* what;
    // A function and not a point, because it first has to bring the app to the place where the
    // label can be found.
    std::function<QPointF(Parent&)> opened;
    std::function<QPointF(Parent&)> meant;
    std::function<bool(Parent&)> acted;
};

struct TapsOnWhatJustOpened : Taps, WithParamInterface<JustOpened> {};

TEST_P(TapsOnWhatJustOpened, ActAtOnceAwayFromTheTapThatOpenedIt) {
    const JustOpened& opening = GetParam();
    parent.tapAt(opening.opened(parent));
    // As long as a person takes to see it and tap it: the time of a double tap.
    parent.advance(TouchRouter::DOUBLE_TAP_TIME);
    // The second place is looked up only now, since it does not exist before the first tap has
    // opened something.
    parent.tapAt(opening.meant(parent)).advance(1s);
    EXPECT_TRUE(opening.acted(parent));
}

QPointF centerOf(Parent& parent, const QString& label) {
    // Throws when nothing carries the label, so a case stops there and does not tap at a
    // meaningless point.
    if (const DisplayObject* object = parent.find(label))
        return object->stageBounds().center();
    throw Error("Nothing shows \"" + label + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Openings, TapsOnWhatJustOpened,
    Values(JustOpened{
               "notices",
               [](Parent& parent) {
                   parent.server.state<standin::Notices>().give(School::ONLY_CHILD_ID, 3);
                   return centerOf(parent.signIn(), "bottom_notify_up");
               },
               [](Parent& parent) { return parent.findAll<NoticeItemRenderer>().front()->stageBounds().center(); },
               [](Parent& parent) { return parent.screen() == "NoticeDetailScreen"; }},
           JustOpened{"question",
                      [](Parent& parent) { return centerOf(parent.signIn().open(Screens::ASK_FOR_LEAVE), "确认"); },
                      [](Parent& parent) { return centerOf(parent, "取消"); },
                      [](Parent& parent) {
                          // Both parts are needed: the question would also close if the tap had
                          // confirmed it, but then a request would have gone out.
                          return !parent.shows("2025-04-16请假吗?") &&
                                 parent.server.requests(TendrelCmdStr::USR_ASK4_BREAK).empty();
                      }},
           JustOpened{"login form", [](Parent& parent) { return centerOf(parent.signIn().openTab("me"), "退出登录"); },
                      [](Parent& parent) { return parent.the<TendrelTextField>().stageBounds().center(); },
                      [](Parent& parent) { return parent.the<TendrelTextField>().isEditing(); }}),
    [](const auto& info) { return QString(info.param.what).replace(' ', '_').toStdString(); });

} // namespace
} // namespace tendrel
