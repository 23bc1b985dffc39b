/*
 * Follows a super user who looks up one student's study log, first in a calendar that colours the
 * logged days and then in the list of a single day's entries. The fixture sets the date and signs
 * in before each test. A test sets up the server's answer, delay or failure before it opens a
 * screen, because opening is what sends the request. The results are read back as request
 * parameters, day colours and texts on the screen.
 */
#include "app/screens/reports/tasklog/TaskLogRecords.h"
#include "components/calendar/Calendar.h"
#include "components/lists/PullHolders.h"
#include "components/lists/PullToRefreshList.h"
#include "platform/display/MovieClip.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using standin::Answer;
using standin::byNumber;

constexpr auto SHOW_LOG = "查看学习情况";
constexpr QColor BLUE{0x00, 0x33, 0xFF};
constexpr QColor GREY{0xCC, 0xCC, 0xCC};

struct TaskLog : AppTest {
    TaskLog() {
        // Most dates below hang on this one: with 10 January as today, the calendar asks for 1
        // December to 31 January.
        parent.startTime.setDate({2025, 1, 10});
        parent.signIn(School::SUPER_USER_PHONE);
    }

    void openCalendar() { parent.open(Screens::USER_LOGIN_INF, QString("1001")); }
    // Goes straight to the day's list without the calendar; the day is the server's today, shown
    // as 2025-1-10.
    void openDay() { parent.open(Screens::USER_LOGIN_INF_DETAIL, LoggedDay{"1001", server.today()}); }

    // Builds one calendar row by field number: field 3 holds the date and field 8 the state.
    static Fields logged(const char* date, const char* state) { return byNumber({{3, date}, {8, state}}); }

    // Finds the label that shows a day's number, for a look at its colour or a tap. The whole text
    // has to match, so 4 does not find 14. It throws when the month is not shown or has no such
    // day.
    const Label& numberOf(QDate day) {
        const CalendarMonth* month = parent.the<Calendar>().getMonth(day);
        if (!month)
            throw Error("The calendar does not show " + day.toString("yyyy-MM"));
        for (DisplayObject* child : month->childObjects())
            if (child->visibleText() == QString::number(day.day()))
                return dynamic_cast<Label&>(*child);
        throw Error("The calendar has no such day");
    }
    QColor colorOf(QDate day) { return numberOf(day).format().color; }
};

TEST_F(TaskLog, AsksFromTheFirstOfLastMonthToThe31stOfThis) {
    // The end is the 31st even in February, so 20250231 is expected although no such date exists.
    // January has to reach back into the old year, and 31 October must give 1 September though
    // September has no 31st.
    const std::pair<QDate, QStringList> cases[] = {{{2025, 1, 10}, {"1001", "20241201", "20250131"}},
                                                   {{2025, 2, 15}, {"1001", "20250101", "20250231"}},
                                                   {{2025, 10, 31}, {"1001", "20250901", "20251031"}}};
    for (const auto& [today, parameters] : cases) {
        parent.startTime.setDate(today);
        openCalendar();
        EXPECT_EQ(server.lastParameters(TendrelCmdStr::QUERY_DEAL), parameters);
        parent.back().advance(1s);
        EXPECT_EQ(parent.screen(), "SuperUserScreen");
    }
}

TEST_F(TaskLog, ColoursTheLoggedDaysOfTheMonthsShownButNoneOfAnAnswerThatBreaksOff) {
    // The rows mix a date with a time behind it, a day logged twice, a day of another year and a
    // date cut off after the year.
    server.on(
        TendrelCmdStr::QUERY_DEAL,
        Answer::rows({logged("20250102-080000", "Y"), logged("20250103", "Y"), logged("20250103", "N"),
                      logged("20250104", "B"), logged("20240206", "Y"), logged("2025", "Y"), logged("20241220", "Y")}));
    openCalendar();
    EXPECT_EQ(colorOf({2025, 1, 2}), BLUE);
    // 3 January comes first with Y and then with N, and the later row decides.
    EXPECT_EQ(colorOf({2025, 1, 3}), Qt::black);
    EXPECT_EQ(colorOf({2024, 12, 20}), BLUE);
    // Both days are grey but differ. The 4th was logged with B and can be picked; the 6th has no
    // row, as 6 February 2024 must not count for it, so tapping it leaves the 4th picked.
    for (const int day : {4, 6}) {
        EXPECT_EQ(colorOf({2025, 1, day}), GREY);
        parent.tap(numberOf({2025, 1, day}));
        EXPECT_EQ(parent.the<Calendar>().getSelectDate(), QDate(2025, 1, 4));
    }

    parent.back().advance(1s);
    // All seven rows arrive before the error, and still none of them may mark a day.
    server.failNext(TendrelCmdStr::QUERY_DEAL, Fault::ErrorStatus, 7);
    openCalendar();
    for (const QDate day : {QDate(2025, 1, 2), QDate(2025, 1, 4), QDate(2024, 12, 20)}) {
        EXPECT_EQ(colorOf(day), GREY);
        parent.tap(numberOf(day));
    }
    EXPECT_FALSE(parent.the<Calendar>().getSelectDate());
}

TEST_F(TaskLog, OpensTheMarkedDayAndComesBackToTheSameStudent) {
    server.on(TendrelCmdStr::QUERY_DEAL, Answer::rows({logged("20241205", "N")}));
    openCalendar();
    // No day is picked yet, so the button only brings up the hint.
    parent.tap(SHOW_LOG);
    EXPECT_THAT(parent.toasts(), ElementsAre("请先选中您要查看的日期！"));

    parent.tap(numberOf({2024, 12, 5})).tap(SHOW_LOG).advance(1s);
    EXPECT_TRUE(parent.shows("2024-12-5"));
    // A single day is asked for as a range that starts and ends on it.
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QUERY_DEALTR), ElementsAre("1001", "20241205", "20241205"));

    // Without this, the parameters checked below could be those of the first opening.
    server.forgetRequests();
    parent.back().advance(1s);
    EXPECT_EQ(parent.screen(), "UserLoginInfScreen");
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QUERY_DEAL), ElementsAre("1001", "20241201", "20250131"));
}

TEST_F(TaskLog, IsLeftByARightSwipeAcrossTheCalendar) {
    openCalendar();
    // The finger also drifts 20 down on its way 270 across, and this still has to count as a
    // swipe.
    parent.drag({30, 150}, {300, 170}).advance(1s);
    EXPECT_EQ(parent.screen(), "SuperUserScreen");
}

TEST_F(TaskLog, ListsADaysEntriesLastFirst) {
    // The second row is malformed on purpose. Its start 20250110-0900 lacks the seconds and is
    // left blank, " 7.9 " becomes 7, and "3x" and the empty figure both become 0.
    server.on(TendrelCmdStr::QUERY_DEALTR,
              Answer::rows({{"", "", "", "Word", "20250110-083005", "20250110-083210", 125, 18, 2, 20},
                            {"", "", "", "Read", "20250110-0900", "20250110-091500", " 7.9 ", "3x", "", 4}}));
    openDay();

    EXPECT_THAT(parent.texts(), ElementsAre("2025-1-10", "Read", "对/错/总: 0/0/4", "-09:15:00", "总时长(s):7", "Word",
                                            "对/错/总: 18/2/20", "08:30:05-08:32:10", "总时长(s):125"));
}

TEST_F(TaskLog, ShowsLargeFiguresWhole) {
    server.on(TendrelCmdStr::QUERY_DEALTR, Answer::rows({{"", "", "", "Word", "", "", 900, 1180, 120, 1300}}));
    openDay();
    const auto& result = dynamic_cast<const TextField&>(parent.the("对/错/总: 1180/120/1300"));
    // The field must be as wide as its text, or figures would be cut off. With its right edge held
    // at 315, a longer text grows to the left.
    EXPECT_GE(result.width(), result.textSize().width());
    EXPECT_NEAR(result.stageBounds().right(), 315, 0.5);
}

TEST_F(TaskLog, StopsRefreshingAfterAFailureAndCannotBePulledAgain) {
    // Holding the reply leaves time to see the list loading before the failure arrives.
    server.hold(TendrelCmdStr::QUERY_DEALTR);
    server.failNext(TendrelCmdStr::QUERY_DEALTR, Fault::OneByteError);
    openDay();
    const auto& list = parent.the<PullToRefreshList>();
    EXPECT_TRUE(list.isLoading());
    EXPECT_EQ(parent.the<PullHeader>().y(), 0);

    server.release(TendrelCmdStr::QUERY_DEALTR);
    parent.advance(1s);
    // A pull of 350 down, which must neither start another load nor bring back the header's
    // loading state.
    parent.drag({160, 100}, {160, 450}).advance(1s);
    EXPECT_FALSE(list.isLoading());
    EXPECT_EQ(list.numItems(), 0);
    EXPECT_TRUE(parent.shows("加载失败，请稍后再试"));
}

TEST_F(TaskLog, SaysWhileTheCalendarsMarksAreOnTheirWayAndWhenTheyFailed) {
    server.hold(TendrelCmdStr::QUERY_DEAL);
    openCalendar();
    // The one clip on the screen is the sign of waiting, and it has to go once the reply is in.
    EXPECT_THAT(parent.findAll<MovieClip>(), SizeIs(1));
    server.release(TendrelCmdStr::QUERY_DEAL);
    parent.advance(1s);
    EXPECT_THAT(parent.findAll<MovieClip>(), IsEmpty());

    server.failNext(TendrelCmdStr::QUERY_DEAL, Fault::ErrorStatus);
    // Leaves the calendar so that opening it again sends a new request, which then fails.
    parent.open(Screens::SUPER_USER);
    openCalendar();
    EXPECT_TRUE(parent.shows("加载失败，请稍后再试"));
}

TEST_F(TaskLog, SaysWhenADayHasNoEntries) {
    // An answer without rows is a success and gets its own message, not the one for a failed load.
    server.on(TendrelCmdStr::QUERY_DEALTR, Answer::rows({}));
    openDay();
    EXPECT_TRUE(parent.shows("这天没有学习记录"));
}

} // namespace
} // namespace tendrel
