/*
 * Checks the list of a student's tasks day by day, which is filled by two requests in order:
 * today's entry first, then the days before it. The fixture's open() sets both answers, signs in
 * and opens the screen, so a test states its data in one call; its helpers find a row through the
 * date it shows. The tests cover the dates asked for, the layout of the figures, the look of a day
 * by its state, reused rows and the failure of either request.
 */
#include "app/screens/reports/taskrecord/TaskLoginItemRenderer.h"
#include "platform/controls/ListBase.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using standin::Answer;

constexpr auto TODAY = TendrelCmdStr::QRY_USER_TASK_TODAY;
constexpr auto HISTORY = TendrelCmdStr::QRY_USER_TASK2;

struct TaskRecord : AppTest {
    void open(const QString& todaysTasks, const std::vector<Fields>& history) {
        server.on(TODAY, Answer::single({"1001", "20250416", "W", todaysTasks}));
        server.on(HISTORY, Answer::rows(history));
        parent.signIn().open(Screens::TASK_LOGIN_NEW);
    }
    TextField& label(const QString& text) { return dynamic_cast<TextField&>(parent.the(text)); }
    // Works only while the date label sits directly in its row, since it takes the label's parent.
    DisplayObject& rowOf(const QString& date) { return *label(date).parentObject(); }
};

TEST_F(TaskRecord, AsksForTheThirtyOneDaysBeforeToday) {
    // 2024 is a leap year, so the day before is 29 February; two days of January and 29 of
    // February make the 31.
    parent.startTime = QDateTime({2024, 3, 1}, {9, 0});
    parent.signIn().openTab("me").tap("任务记录").advance(1s);
    EXPECT_THAT(server.lastParameters(HISTORY), ElementsAre("1001", "20240130", "20240229"));
    EXPECT_FALSE(parent.showsTabBar());
    EXPECT_TRUE(parent.shows("03.01 星期五"));

    // The oldest day is at the bottom and has to be scrolled into view before its text can be
    // found.
    parent.the<ListBase>().scrollToEnd();
    parent.advance(1s);
    EXPECT_THAT(parent.texts(), Contains("01.30 星期二"));
    parent.back().advance(1s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
}

TEST_F(TaskRecord, PadsFiguresWithoutCuttingThemAndShowsAMalformedEntryAsItsWord) {
    // The entry yy.R:25 4 100 is given for today and for a past day, and the two lines show its
    // first two figures in opposite order. Figures are filled up to three digits, so 8 gives 008
    // while 1234 stays whole. yy.E:1 2 lacks its third figure, so just its word appears.
    open("yy.R:25 4 100,zz.Q:1234 8 95,yy.E:1 2,Y.cd",
         {{"1001", "20250415", "Y", "yy.R:25 4 100"}, {"1001", "20250414", "W", "yy.W:1 2 3"}});
    for (const char* line :
         {"阅读   025　004　100", "zz.Q   1234　008　095", "习题", "卡片", "阅读   004　025　100", "单词"})
        EXPECT_TRUE(parent.shows(line)) << line;
}

TEST_F(TaskRecord, MarksEachDayByHowItEndedAndTintsWeekendsWithTasks) {
    // Today has only blanks for tasks. The last row has no readable date and must not disturb the
    // others.
    open("  ", {{"1001", "20250415", "Y", "yy.W:1 2 3,yy.E:1 2 3"},
                {"1001", "20250413", "W", "yy.W:1 2 3"},
                {"1001", "20250412", "B", " "},
                {"1001", "no date", "N", ""}});
    const auto look = [&](const QString& date) {
        const QRectF row = rowOf(date).stageBounds();
        // The point lies 15 below the row's top, so it is inside even the lowest rows, which are
        // 30 high.
        const bool isTinted = parent.colorAt(row.topRight() + QPointF(-30, 15)) == QColor(0xBDE4F0);
        return std::tuple(label(date).format().color, rowOf(date).height(), isTinted);
    };
    // Height follows the number of tasks: 30 for none, 94 for one, 140 for two. The 12th is a
    // Saturday but has no tasks, so it stays untinted, unlike Sunday the 13th.
    EXPECT_THAT(look("04.16 星期三"), testing::FieldsAre(QColor(0xBBBBBB), 30, false));
    EXPECT_THAT(look("04.15 星期二"), testing::FieldsAre(QColor(0x9ECF35), 140, false));
    EXPECT_THAT(look("04.13 星期日"), testing::FieldsAre(QColor(0xBBBBBB), 94, true));
    EXPECT_THAT(look("04.12 星期六"), testing::FieldsAre(QColor(0xF7C677), 30, false));
    ASSERT_TRUE(parent.shows("tick"));
    EXPECT_EQ(parent.the("tick").parentObject(), &rowOf("04.15 星期二"));
}

TEST_F(TaskRecord, ShowsNothingOfALongerDayInARecycledRow) {
    std::vector<Fields> history(10, {"1001", "20250415", "Y", "yy.W:1 2 3,yy.E:1 2 3"});
    // Adds ten days with one task behind the ten with two, so scrolling to the end puts short days
    // into rows that showed long ones.
    history.resize(20, {"1001", "20250414", "N", "yy.R:1 2 3"});
    open(" ", history);
    parent.the<ListBase>().scrollToEnd();
    parent.advance(1s);
    EXPECT_THAT(parent.texts(), AllOf(Contains(HasText("阅读")), Not(Contains(HasText("习题")))));
    EXPECT_EQ(rowOf("04.14 星期一").height(), 94);
    EXPECT_FALSE(parent.shows("tick"));
}

TEST_F(TaskRecord, StopsWhenTodayFails) {
    // Stays in force although open() sets an answer for the same command afterwards.
    server.failNext(TODAY, Fault::ErrorStatus);
    open(" ", {});
    EXPECT_THAT(server.requests(HISTORY), IsEmpty());
    EXPECT_THAT(parent.findAll<ListRow>(), IsEmpty());
}

TEST_F(TaskRecord, ShowsTodayAloneWhenTheHistoryFails) {
    // One history row arrives before the error; it must be dropped, leaving today's row alone.
    server.failNext(HISTORY, Fault::ErrorStatus, 1);
    open(" ", {{"1001", "20250415", "Y", " "}, {"1001", "20250414", "Y", " "}});
    EXPECT_THAT(parent.findAll<TaskLoginItemRenderer>(), SizeIs(1));
    EXPECT_TRUE(parent.shows("04.16 星期三"));
    EXPECT_FALSE(parent.shows("04.15 星期二"));
}

} // namespace
} // namespace tendrel
