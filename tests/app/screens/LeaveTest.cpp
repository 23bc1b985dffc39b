/*
 * Covers leave from the date rules to the request form and the list where a day can be cancelled.
 * The rules and the date picker are tested alone, the rest through the app with a server that
 * keeps the leave days. Failures get the most attention: a success may be reported only after a
 * complete answer, and when an answer is lost the user has to be told that the outcome is not
 * known.
 */
#include "app/screens/account/leave/Ask4LeaveItemRenderer.h"
#include "app/screens/account/leave/DateTimePicker.h"
#include "app/screens/account/leave/LeaveRules.h"
#include "app/state/MyTools.h"
#include "components/lists/PullToRefreshNewList.h"
#include "framework/link/Request.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TextInput.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

TEST(LeaveRules, OfferAWeekBackAndTwoAheadAcrossALeapDay) {
    // Seven days back, today and fourteen ahead make 22. Counting back from 1 March 2024 passes 29
    // February and so ends on 23 February.
    const auto days = LeaveRules::offeredDays({2024, 3, 1});
    ASSERT_EQ(days.size(), 22);
    EXPECT_EQ(days.front(), QDate(2024, 2, 23));
    EXPECT_EQ(days[LeaveRules::TODAY_INDEX], QDate(2024, 3, 1));
    EXPECT_EQ(days.back(), QDate(2024, 3, 15));
}

TEST(LeaveRules, KeepTheEndsOfAPeriodInOrder) {
    const auto april = [](int day) { return QDate(2025, 4, day).startOfDay(); };
    LeaveRules::Period period{april(10), april(12)};
    // Equal ends are allowed, so the end stays at the 12th. A start on the 20th lies past it and
    // moves the end to the 21st, and an end on the 5th moves the start back to the 4th.
    period.pickStart(april(12));
    EXPECT_EQ(period.end, april(12));
    period.pickStart(april(20));
    EXPECT_EQ(period.end, april(21));
    period.pickEnd(april(5));
    EXPECT_EQ(period.start, april(4));
}

TEST(LeaveRules, SayWhatIsWrongWithATypedDate) {
    // With 2025 as the current year, 2026 is refused as a year. The length is checked first, and
    // 29 February passes only in a leap year.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"20240229", std::nullopt},         {"2025041", "开始请输入完整日期格式，如：20150101"},
        {"20260101", "开始请输入合法年份"}, {"abcd0101", "开始请输入合法年份"},
        {"20251301", "开始请输入合法月份"}, {"20250229", "开始请输入合法日期"},
    };
    for (const auto& [typed, complaint] : cases)
        EXPECT_EQ(LeaveRules::dateComplaint("开始", typed, 2025), complaint);
}

TEST(DateTimePicker, ClosesOnATapBesideItsSpinnerAndKeepsTheDate) {
    TestDevice device;
    auto& picker = stage().overlay().add<DateTimePicker>();
    std::vector<QDate> picked;
    picker.pickComplete.connect(picker, [&] { picked.push_back(picker.value()); });
    EXPECT_EQ(picker.value(), device.now().date());

    // This date lies beyond the picker's range, so it settles on the last day offered, 31 December
    // 2050.
    picker.show({2060, 1, 1});
    device.advance(1s);
    // A drag beside the spinner must leave the picker open; only the tap further down closes it
    // and reports the date, once.
    device.tap("12月").drag({20, 40}, {20, 50});
    EXPECT_TRUE(picker.isVisible());
    device.tapAt({20, 40});
    EXPECT_FALSE(picker.isVisible());
    EXPECT_THAT(picked, ElementsAre(QDate(2050, 12, 31)));
}

struct LeaveRequest : AppTest {
    // Picker 0 holds the start and 1 the end. The wait lets the list open before a day in it is
    // tapped.
    void pick(int picker, const QString& day) {
        parent.tap(*parent.findAll<PickerList>().at(picker)).advance(1s);
        parent.tap(day);
    }
};

TEST_F(LeaveRequest, NeedsAStudentAndThenPutsThatStudentOnLeave) {
    parent.signIn(School::SUPER_USER_PHONE).tap("请假").tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("请先在“今天任务情况”输入学生ID"));
    parent.back().advance(2s);
    ASSERT_EQ(parent.screen(), "SuperUserScreen");
    EXPECT_EQ(MyTools::gpuPopupLoayout->numChildren(), 0);

    // ASSERT_THAT in this lambda returns from the lambda only, so a missing input field does not
    // stop the test itself.
    const auto openTodaysTasks = [&] {
        const auto inputs = parent.findAll<TextInput>();
        ASSERT_THAT(inputs, Not(IsEmpty()));
        parent.tap(*inputs.front()).type("1002").tap("今天任务情况").advance(2s);
    };
    openTodaysTasks();
    parent.drag({20, 300}, {300, 300}).tap("请假").tap("确认");
    EXPECT_TRUE(parent.shows("2025-04-16请假吗?"));
    parent.tap("确认");
    EXPECT_TRUE(parent.shows("请假成功"));
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::USR_ASK4_BREAK),
                ElementsAre("1002", QString::number(operatorId()), "20250416~20250416", "请假"));

    parent.tap("好的").tap("backBtn").advance(2s);
    // Opens the student again to see that the leave has reached the server's records, beyond the
    // message on screen.
    openTodaysTasks();
    EXPECT_THAT(parent.texts(), IsSupersetOf({"李思远", "今天请假了"}));
}

TEST_F(LeaveRequest, IsNotAskedForAStudentWhoseIdItWouldCut) {
    parent.signIn();
    // This id has eleven digits. Cut to fit the field it could name another student, so the screen
    // has to ask for an id and send nothing.
    MyTools::myChild.operId = "10010000001";
    parent.open(Screens::ASK_FOR_LEAVE).tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("请输入ID号"));
    EXPECT_THAT(server.requests(TendrelCmdStr::USR_ASK4_BREAK), IsEmpty());
}

TEST_F(LeaveRequest, TakesARunOfDaysThatDoesNotEndBeforeItStarts) {
    parent.signIn().open(Screens::ASK_FOR_LEAVE);
    // Only the start moves, to a day after the untouched end. The form refuses this, unlike
    // LeaveRules::Period, which would shift the other end.
    pick(0, "2025-04-17");
    parent.tap("确认");
    EXPECT_THAT(parent.toasts(), ElementsAre("结束日期不要小于开始日期"));

    pick(1, "2025-04-18");
    parent.tap("确认").tap("取消").tap("确认");
    EXPECT_TRUE(parent.shows("2025-04-17到2025-04-18请假吗?"));
    EXPECT_THAT(server.requests(TendrelCmdStr::USR_ASK4_BREAK), IsEmpty());

    parent.tap("确认").tap("好的").back().advance(1s);
    EXPECT_THAT(parent.texts(), IsSupersetOf({"请假详情", "时间：20250417", "时间：20250418"}));
}

TEST_F(LeaveRequest, IsNotReportedAsGrantedWhenTheServerFails) {
    parent.signIn().open(Screens::ASK_FOR_LEAVE);
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(TendrelCmdStr::USR_ASK4_BREAK, fault);
        EXPECT_TRUE(parent.tap("确认").tap("确认").shows("请假失败，请稍后再试"));
        parent.tap("好的");
    }
}

TEST_F(LeaveRequest, IsReportedAsRefusedOrAsNotKnownWhenTheAnswerBreaksOffAfterARow) {
    server.on(TendrelCmdStr::USR_ASK4_BREAK, standin::Answer::rows({{"x"}}));
    parent.signIn().open(Screens::ASK_FOR_LEAVE);
    for (const auto& [broken, told] :
         {std::pair{AFTER_ROWS[0], "请假失败，请稍后再试"}, {AFTER_ROWS[1], CHANGE_NOT_KNOWN}}) {
        broken.plan(server, TendrelCmdStr::USR_ASK4_BREAK);
        parent.tap("确认").tap("确认").advance(1s);
        // The row alone could pass for a success, so this is checked before the broken answer has
        // run its course.
        EXPECT_FALSE(parent.shows("请假成功"));
        parent.advance(broken.lasts);
        EXPECT_TRUE(parent.shows(told));
        parent.tap("好的");
    }
}

struct LeaveList : AppTest {
    LeaveList() { parent.signIn().open(Screens::ASK_FOR_LEAVE_LIST); }

    // Takes the dates out of the row labels and sorts them, so that tests do not depend on the
    // order on screen.
    QStringList days() {
        QStringList shown = parent.texts().filter("时间：").replaceInStrings("时间：", "");
        shown.sort();
        return shown;
    }
    // The label's parent is the whole row, whose left edge shows how far it has been slid.
    QRectF boxOf(const QString& day) { return parent.the("时间：" + day).parentObject()->stageBounds(); }
    void dragLeft(const QString& day, double distance) {
        const QPointF from(240, boxOf(day).center().y());
        parent.drag(from, from - QPointF(distance, 0));
    }
};

TEST_F(LeaveList, ShowsTheDaysAroundTodayAndLoadsThemAgainOnAPull) {
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QRY_BREAK_DAY), ElementsAre("1001", "20250409", "20250501"));
    EXPECT_THAT(days(), ElementsAre("20250410", "20250425", "20250426"));
    EXPECT_FALSE(parent.showsTabBar());

    // One row arrives before the fault. It replaces the three old rows and is kept, so the list
    // shows 10 April alone.
    server.failNext(TendrelCmdStr::QRY_BREAK_DAY, Fault::ErrorStatus, 1);
    parent.drag({160, 200}, {160, 450}).advance(2s);
    EXPECT_THAT(days(), ElementsAre("20250410"));

    // Coming back from the form loads the list again, which is why 25 April can be tapped next.
    parent.tap("请假").tap("backBtn").advance(1s);
    // One press of the back key closes the question alone, and the next leaves.
    parent.tap("时间：20250425").back();
    EXPECT_EQ(parent.screen(), "AskForLeaveListScreen");
    EXPECT_FALSE(parent.shows("撤销请假"));
    parent.back();
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
}

TEST_F(LeaveList, SlidesARowOpenOnALongDragUntilSomethingElseIsTouched) {
    dragLeft("20250425", 139);
    EXPECT_EQ(boxOf("20250425").left(), 0);
    // A drag of 140 opens the row by 65, while 139 lets it fall back. The tap that closes it must
    // not also ask about cancelling.
    dragLeft("20250425", 140);
    EXPECT_EQ(boxOf("20250425").left(), -65);
    parent.tapAt({160, 400});
    EXPECT_EQ(boxOf("20250425").left(), 0);
    EXPECT_FALSE(parent.shows("撤销请假"));

    dragLeft("20250425", 200);
    parent.tapAt({290, boxOf("20250425").center().y()});
    EXPECT_TRUE(parent.shows("您确定要撤销 20250425 的请假吗？"));
}

TEST_F(LeaveList, RemovesACancelledDayByItsDate) {
    parent.tap("时间：20250425");
    // A new, earlier day arrives while the question is open and shifts the rows. A cancel that
    // remembered the row's position would remove the wrong day.
    server.school().find("1001")->leaveDays.insert({2025, 4, 11});
    parent.the<PullToRefreshNewList<LeaveDay>>().newerWanted().emit();
    parent.tap("确认").advance(1s);

    EXPECT_THAT(server.lastParameters(TendrelCmdStr::STD_BACK4_BREAK),
                ElementsAre("1001", QString::number(operatorId()), "20250425~20250425", "撤销请假"));
    EXPECT_THAT(parent.toasts(), ElementsAre("成功撤销请假"));
    EXPECT_THAT(days(), ElementsAre("20250410", "20250411", "20250426"));
}

TEST_F(LeaveList, SaysWhyItIsEmpty) {
    server.failNext(TendrelCmdStr::QRY_BREAK_DAY, Fault::ErrorStatus);
    parent.drag({160, 150}, {160, 400}).advance(2s);
    EXPECT_TRUE(parent.shows("加载失败，请下拉重试"));

    server.school().find("1001")->leaveDays = {{2025, 4, 25}};
    parent.drag({160, 150}, {160, 400}).advance(2s);
    // Neither message may remain over a filled list. Cancelling the only day then has to bring up
    // the one for an empty list, without another pull.
    EXPECT_THAT(parent.texts(), Each(Not(AnyOf("加载失败，请下拉重试", "近期没有请假"))));
    parent.tap("时间：20250425").tap("确认").advance(1s);
    EXPECT_TRUE(parent.shows("近期没有请假"));
}

TEST_F(LeaveList, KeepsADayThatTheServerDidNotCancel) {
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(TendrelCmdStr::STD_BACK4_BREAK, fault);
        parent.tap("时间：20250425").tap("确认");
        EXPECT_THAT(parent.toasts(), Not(Contains("成功撤销请假")));
        EXPECT_THAT(days(), Contains("20250425"));
    }
    server.on(TendrelCmdStr::STD_BACK4_BREAK, standin::Answer::rows({{"x"}}));
    for (const BrokenAnswer& broken : AFTER_ROWS) {
        broken.plan(server, TendrelCmdStr::STD_BACK4_BREAK);
        // Waits past the end of the broken answer, so that a late success message or a removed row
        // would still be caught.
        parent.tap("时间：20250425").tap("确认").advance(broken.lasts + 5s);
        EXPECT_THAT(parent.toasts(), Not(Contains("成功撤销请假")));
        EXPECT_THAT(days(), Contains("20250425"));
    }
}

TEST_F(LeaveList, ShowsTheDaysAsTheServerHasThemWhenTheAnswerToACancelWasLost) {
    answerAsARow(server, TendrelCmdStr::STD_BACK4_BREAK);
    AFTER_ROWS[1].plan(server, TendrelCmdStr::STD_BACK4_BREAK);
    parent.tap("时间：20250425").tap("确认").advance(AFTER_ROWS[1].lasts + 5s);
    EXPECT_THAT(parent.toasts(), AllOf(Contains(CHANGE_NOT_KNOWN), Not(Contains("成功撤销请假"))));
    // Here the server did cancel the day and only its answer was lost, so the list has to be
    // loaded again. The check for a non-empty list keeps a failed load from passing as a removed
    // day.
    EXPECT_THAT(days(), AllOf(Not(IsEmpty()), Not(Contains("20250425"))));
}

} // namespace
} // namespace tendrel
