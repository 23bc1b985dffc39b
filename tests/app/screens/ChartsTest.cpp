/*
 * Drives the chart and report screens through a simulated device against a scripted server, and
 * checks both what they ask for and what they draw. The base fixture opens a screen, presses the
 * query button where a panel comes first, and reads figures back from the tips of the drawn marks.
 * Tests script an answer or a fault before the screen opens, then advance the simulated clock so
 * that replies and animations can finish. Further fixtures walk through the report menu or read
 * stacked bars, and dates are fixed wherever an expected period depends on today.
 */
#include "app/screens/reports/masteredwords/StudyWordChartScreen.h"
#include "app/screens/reports/statistics/Period.h"
#include "components/charts/Marks.h"
#include "components/charts/StackedBarChart.h"
#include "platform/display/MovieClip.h"
#include "support/Parent.h"

#include <QRegularExpression>

namespace tendrel {
namespace {

using standin::Answer;
using standin::byNumber;

// open() and openOn() sign in themselves, while showChart() does not. A test that uses showChart()
// has to call parent.signIn() first, and can then go through several screens in one session.
struct Charts : AppTest {
    void openOn(QDate today, const ScreenClass& screen) {
        // The date has to stand before open() signs in and builds the screen, because the screens
        // work out their periods from today.
        parent.startTime.setDate(today);
        open(screen);
    }
    void open(const ScreenClass& screen) { parent.signIn().open(screen); }
    void tapAndWait(const QString& label) { parent.tap(label).advance(1s); }
    /// Opens the chart, and asks for it where a panel asks first.
    void showChart(const ScreenClass& screen) {
        parent.open(screen);
        // Where this button is missing, opening the screen has already sent the request, so there
        // is nothing more to press.
        if (parent.shows("查询"))
            tapAndWait("查询");
    }

    /// Each chart screen, with the request that it sends first.
    static constexpr std::pair<const ScreenClass*, const char*> FIRST_REQUESTS[] = {
        {&Screens::STUDY_CHART_TEST, TendrelCmdStr::CALC_CNT_WRE},
        {&Screens::STUDY_WORD_CHART, TendrelCmdStr::USEROPNUM},
        {&Screens::MEMORY_CHART, TendrelCmdStr::QRY_MEM_COUNT},
        {&Screens::READING_CHART, TendrelCmdStr::QRY_USER_TJ_DATA}};
    // Any MovieClip on the stage counts as a sign of loading, so this holds only for screens that
    // show no other clip.
    bool isLoading() { return !parent.findAll<MovieClip>().empty(); }
    bool showsChart() { return !parent.findAll<LineChart>().empty() || !parent.findAll<StackedBarChart>().empty(); }

    /// What the marks of the line chart would say, from left to right.
    QStringList figures() {
        QStringList all;
        // The marks are the children of the chart's second child. The cast to a reference throws
        // when a child carries no tips, so a change in the chart's layout fails loudly instead of
        // giving a shorter list.
        for (const DisplayObject* mark : parent.the<LineChart>().childAt(1).childObjects())
            all.append(dynamic_cast<const ITips&>(*mark).tips);
        return all;
    }
};

TEST_F(Charts, NeverStayOverTheNextScreen) {
    parent.signIn();
    for (const ScreenClass* screen :
         {&Screens::STUDY_CHART_TEST, &Screens::STUDY_WORD_CHART, &Screens::MEMORY_CHART, &Screens::READING_CHART}) {
        showChart(*screen);
        EXPECT_TRUE(showsChart()) << screen->name;
        parent.open(Screens::MODIFY_PAD_PSW);
        EXPECT_FALSE(showsChart()) << screen->name;

        // Leaves the screen without waiting and only then lets a second pass, so that an answer
        // arriving late has its chance to disturb the menu.
        parent.open(*screen).back().advance(1s);
        EXPECT_EQ(parent.screen(), "ChartSelectorScreen");
    }
}

// Two rows arrive before the error. A screen that drew rows as they came in would show a chart
// here, so the rows may count only once the answer is complete.
TEST_F(Charts, DrawNothingFromAnAnswerThatBreaksOff) {
    parent.signIn();
    for (const auto& [screen, command] : FIRST_REQUESTS) {
        server.failNext(command, Fault::ErrorStatus, 2);
        showChart(*screen);
        EXPECT_FALSE(showsChart() || isLoading()) << command;
        EXPECT_THAT(parent.toasts(), SizeIs(1)) << command;
    }
    // The mastered words ask for their goals only after a good first answer, so this request must
    // not have been sent at all.
    EXPECT_THAT(server.requests(TendrelCmdStr::QUI_USER_LEVEL), IsEmpty());
}

TEST_F(Charts, StopLoadingWhenTheirAnswerIsLostForGood) {
    parent.signIn();
    std::vector cases(std::begin(FIRST_REQUESTS), std::end(FIRST_REQUESTS));
    // The mastered words ask for their goals second.
    cases.emplace_back(&Screens::STUDY_WORD_CHART, TendrelCmdStr::QUI_USER_LEVEL);
    for (const auto& [screen, command] : cases) {
        // Clears the log for each case, since the count of 2 below means one request and one
        // repeat for this case alone.
        server.forgetRequests();
        server.failAlways(command, Fault::Garbage);
        showChart(*screen);
        parent.advance(10s);
        EXPECT_FALSE(showsChart() || isLoading()) << command;
        EXPECT_THAT(server.requests(command), SizeIs(2)) << command;
        // Needed because the word chart comes up twice: its goals are requested only if USEROPNUM,
        // broken in an earlier case, answers again.
        server.mend(command);
        parent.open(Screens::MODIFY_PAD_PSW);
    }
}

// The reading chart is not among the cases because an empty answer there still draws a line of
// zeros, as ShowOnlyTheAnswerToTheLatestQuery expects.
TEST_F(Charts, SayWhenThereIsNothingToDraw) {
    parent.signIn();
    const std::tuple<const ScreenClass*, const char*, QString> cases[] = {
        {&Screens::STUDY_CHART_TEST, TendrelCmdStr::CALC_CNT_WRE, "王小明在此时段没有学习记录"},
        {&Screens::STUDY_WORD_CHART, TendrelCmdStr::USEROPNUM, "还没有单词图表"},
        {&Screens::MEMORY_CHART, TendrelCmdStr::QRY_MEM_COUNT, "王小明没有此图表数据~"}};
    for (const auto& [screen, command, message] : cases) {
        server.on(command, Answer::rows({}));
        parent.open(*screen);
        EXPECT_THAT(parent.toasts(), ElementsAre(message));
        EXPECT_FALSE(showsChart() || isLoading()) << command;
    }
}

struct Reports : Charts {
    // Pairs the label of a menu row with the command whose answer supplies that report's figures,
    // so that a test can break or empty exactly that answer.
    static constexpr std::pair<const char*, const char*> ROWS[] = {
        {"学习图表", TendrelCmdStr::CALC_CNT_WRE},       {"掌握单词", TendrelCmdStr::USEROPNUM},
        {"记忆图表", TendrelCmdStr::QRY_MEM_COUNT},      {"学习统计", TendrelCmdStr::QRY_USER_TJ_DATA},
        {"单词等级查询", TendrelCmdStr::QUI_USER_LEVEL}, {"阅读水平查询", TendrelCmdStr::QUERY_TJ_YYR},
        {"习题水平查询", TendrelCmdStr::QUERY_TJ_YYE},   {"卡片水平查询", TendrelCmdStr::QUERY_TJ_YCD}};

    void SetUp() override {
        parent.signIn().openTab("me");
        tapAndWait("学习查询");
    }

    /// Whether a label or a mark names a figure above 0.
    bool showsFigures() {
        QStringList said = parent.texts();
        for (const Bar* bar : parent.findAll<Bar>())
            said.append(bar->tips);
        for (const CircleMark* dot : parent.findAll<CircleMark>())
            said.append(dot->tips);
        return !said.filter(QRegularExpression(": ?[1-9]")).empty();
    }

    /// Opens the row's report and returns to the menu. Tells whether the report had figures.
    bool visit(const char* row) {
        tapAndWait(row);
        const bool hasPanel = parent.shows("查询");
        if (hasPanel)
            tapAndWait("查询");
        const bool hadFigures = showsFigures();
        if (hasPanel)
            tapAndWait("backBtn");
        tapAndWait("backBtn");
        EXPECT_EQ(parent.screen(), "ChartSelectorScreen") << row;
        EXPECT_FALSE(showsChart() || isLoading()) << row;
        return hadFigures;
    }
};

TEST_F(Reports, ShowNoFiguresAfterAnErrorAndRecoverOnTheNextVisit) {
    for (const auto& [row, command] : ROWS) {
        for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
            // The fault is meant for one answer only, so after the two failing visits the third
            // one gets the normal data and must show figures without a complaint.
            server.failNext(command, fault);
            EXPECT_FALSE(visit(row)) << row;
        }
        EXPECT_THAT(parent.toasts(), Contains("服务器繁忙，请稍后再试")) << row;
        EXPECT_TRUE(visit(row)) << row;
        EXPECT_THAT(parent.toasts(), IsEmpty()) << row;
    }
}

TEST_F(Reports, KeepNoFiguresFromAnEarlierVisitWhenTheAnswerIsEmpty) {
    for (const auto& [row, command] : ROWS) {
        EXPECT_TRUE(visit(row)) << row;
        // The empty answer stays in force for the rows that follow. QUI_USER_LEVEL also supplies
        // the goals of the mastered words, but its own row comes later, so that report is visited
        // before the goals are emptied.
        server.on(command, Answer::rows({}));
        EXPECT_FALSE(visit(row)) << row;
    }
}

using Statistics = Charts;

// The ten marks run from 23 February to 4 March. Of the two rows for 4 March the later one counts,
// giving 35 and not 1, the total 12.5 is cut to 12, days without a row show 0, and today's 900 is
// left out although the request names today as its end.
TEST_F(Statistics, DrawEachDayBeforeTodayInTheChosenMetric) {
    const auto row = [](const char* day, const char* total, int accuracy) {
        return byNumber({{3, day}, {5, total}, {6, accuracy}});
    };
    server.on(TendrelCmdStr::QRY_USER_TJ_DATA, Answer::rows({row("20150304", "1", 1), row("20150223", "12.5", 85),
                                                             row("20150304", "35", 42), row("20150305", "900", 9)}));
    openOn({2015, 3, 5}, Screens::READING_CHART);
    parent.tap("卡片");
    tapAndWait("查询");
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QRY_USER_TJ_DATA),
                ElementsAre("1001", "Y.cd", "20150223", "20150305"));
    EXPECT_THAT(figures(), AllOf(SizeIs(10), IsSupersetOf({"20150223:12", "20150224:0", "20150304:35"})));
    EXPECT_TRUE(parent.shows("40"));

    tapAndWait("准确率");
    ASSERT_THAT(figures(), Not(IsEmpty()));
    EXPECT_EQ(figures().back(), "20150304:42");
    EXPECT_TRUE(parent.shows("100"));
    // Changing the metric redraws from the answer already held, so there is still just one
    // request.
    EXPECT_THAT(server.requests(TendrelCmdStr::QRY_USER_TJ_DATA), SizeIs(1));
}

TEST_F(Statistics, ShowEitherThePanelOrTheChart) {
    open(Screens::READING_CHART);
    // Holding the answer lets the panel be opened again while the query is still running. The late
    // answer must then wait behind the panel until it is packed up.
    server.hold(TendrelCmdStr::QRY_USER_TJ_DATA);
    tapAndWait("查询");
    tapAndWait("search");
    server.release(TendrelCmdStr::QRY_USER_TJ_DATA);
    parent.advance(1s);
    EXPECT_TRUE(parent.shows("查询") && !showsChart());

    tapAndWait("packUp");
    EXPECT_TRUE(!parent.shows("查询") && showsChart());
    tapAndWait("backBtn");
    EXPECT_TRUE(parent.shows("查询") && !showsChart());
}

TEST_F(Statistics, ShowOnlyTheAnswerToTheLatestQuery) {
    // Only the kind "yy.E" gets an empty answer; others get a 7 on the first day of the period. A
    // 7 among the final marks would therefore come from an overtaken query.
    server.on(TendrelCmdStr::QRY_USER_TJ_DATA, [](const standin::Request& request) {
        return request.text(2) == "yy.E" ? Answer::rows({}) : Answer::rows({byNumber({{3, request.text(3)}, {5, 7}})});
    });
    open(Screens::READING_CHART);
    tapAndWait("查询");
    server.hold(TendrelCmdStr::QRY_USER_TJ_DATA);
    for (const char* kind : {"阅读", "习题"}) {
        parent.back().tap(kind);
        tapAndWait("查询");
    }
    // Switching the metric while answers are outstanding must not bring back the figures of the
    // first query, which did complete.
    tapAndWait("时长(分)");
    tapAndWait("总数");
    EXPECT_FALSE(showsChart());

    server.release(TendrelCmdStr::QRY_USER_TJ_DATA);
    parent.advance(2s);
    EXPECT_THAT(figures(), AllOf(SizeIs(10), Each(HasText(":0"))));
}

TEST_F(Statistics, QueryACustomPeriodOnlyWhenItIsOne) {
    openOn({2015, 3, 5}, Screens::READING_CHART);
    // The first argument of type() names the field by the text it holds. Here that is the default
    // start, 60 days before today, and it is replaced by 30 February, which must be refused before
    // anything is sent.
    parent.tap("其他").type("20150104", "20150230");
    tapAndWait("查询");
    EXPECT_THAT(parent.toasts(), ElementsAre("请输入合法日期"));
    EXPECT_THAT(server.requests(TendrelCmdStr::QRY_USER_TJ_DATA), IsEmpty());

    // Both entries are brought to eight digits: the hyphens drop out of the start, and the ninth
    // digit of the end is cut off. The chart then has 31 marks, 1 to 31 January, since the end day
    // is not drawn.
    parent.type("20150230", "2015-01-01").type("20150305", "201502019");
    tapAndWait("查询");
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QRY_USER_TJ_DATA),
                ElementsAre("1001", "yy.W", "20150101", "20150201"));
    EXPECT_THAT(figures(), SizeIs(31));
}

TEST_F(Statistics, TakeTheDigitsOfAPastedDate) {
    openOn({2026, 10, 5}, Screens::READING_CHART);
    // The hyphens have to go before the text is cut to eight characters. The other way round,
    // "2026-10-01" would shrink to "2026-10-" and leave only 202610.
    parent.tap("其他").type("20260806", "").paste("2026-10-01");
    EXPECT_THAT(parent.texts(), IsSupersetOf({"20261001", "已略去“-”：只能输入数字"}));
    tapAndWait("查询");
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QRY_USER_TJ_DATA),
                ElementsAre("1001", "yy.W", "20261001", "20261005"));
}

// The end day is not counted, so a period from a day to itself is valid with 0 days, while -1
// stands for a refusal. Ten years from 2015 hold 3650 days and the leap days of 2016, 2020 and
// 2024, which makes 3653; one day more is refused.
TEST(StatisticsPeriod, IsTwoRealDaysInOrderAndAtMostTenYearsApart) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"20150101", "20150101", 0},  {"20150101", "20250101", 3653}, {"20150101", "20250102", -1},
        {"20150102", "20150101", -1}, {"2015011", "20150201", -1},    {"20150101", "", -1},
        {"00000000", "00000101", -1}, {"20150101", "20151301", -1}};
    for (const auto& [start, end, dayCount] : cases) {
        const auto period = Period::parse(start, end);
        EXPECT_EQ(period ? std::ssize(period->days()) : -1, dayCount) << start << ' ' << end;
    }
}

using MasteredWords = Charts;

TEST_F(MasteredWords, AreDrawnAgainstTheThreeGoals) {
    // Figures are read as numbers, whatever form the server writes them in.
    server.on(TendrelCmdStr::USEROPNUM, Answer::rows({{"1001", "", "0301", "310.6"}, {"1001", "", "0308", "9e2"}}));
    server.on(TendrelCmdStr::QUI_USER_LEVEL, Answer::single(byNumber({{4, 500}, {5, "8e2"}, {6, "1.2e3"}})));
    open(Screens::STUDY_WORD_CHART);
    EXPECT_THAT(figures(), ElementsAre("0301:310", "0308:900"));
    // The scale has to leave room for the goals too: it reaches 1330, above the highest goal of
    // 1200, although the largest figure is only 900.
    EXPECT_THAT(parent.texts(), IsSupersetOf({"1330", "310", "900"}));
    EXPECT_FALSE(isLoading());

    const QColor lowestGoal = parent.colorAt({100, 80.0 + heightOfValue(500, 1330, 428)});
    EXPECT_GT(lowestGoal.blue(), lowestGoal.red() + 100);
}

TEST_F(MasteredWords, AreComparedWithThePackagedStandard) {
    open(Screens::STUDY_WORD_CHART);
    auto& screen = parent.the<StudyWordChartScreen>();
    // There are more records than the standard has entries, so the last one must be left with an
    // empty standard and a residual that is not a number, instead of a made-up value.
    std::vector<StudyWordNumVO> records(45, {.wordNum = "20"});
    records.front().level2 = "680";
    screen.setStudyVec(records);

    const auto& held = screen.studyVec();
    ASSERT_EQ(held.size(), records.size());
    EXPECT_EQ(held[0].stander, "12");
    EXPECT_EQ(held[1].residual, -4);
    // Only the first record was given this level, so the second one shows that it is passed on to
    // later records.
    EXPECT_EQ(held[1].level2, "680");
    EXPECT_TRUE(held.back().stander.isEmpty() && std::isnan(held.back().residual));
}

using Memory = Charts;

TEST_F(Memory, PlacesReviewsByTheirDayBetweenTheStandards) {
    server.on(TendrelCmdStr::QRY_MEM_COUNT, Answer::rows({{1, 50}, {2, 40}, {4, 30}}));
    open(Screens::MEMORY_CHART);
    const auto dots = parent.findAll<CircleMark>();
    ASSERT_THAT(dots, SizeIs(3));
    // A figure of 40 on a scale to 100 lies 60 percent down a plot 428 high, at 256.8, and the
    // mark stands at 256.
    EXPECT_EQ(dots[1]->position(), QPointF(104, 256));
    parent.tap(*dots[1]);
    EXPECT_TRUE(parent.shows("2:40"));

    const auto colorAbove = [&](int percent) {
        return parent.colorAt({dots[1]->stageBounds().center().x(), 80.0 + heightOfValue(percent, 100, 428)});
    };
    EXPECT_EQ(colorAbove(63), QColor(Qt::blue));
    EXPECT_EQ(colorAbove(78), QColor(Qt::red));
}

struct StudyTime : Charts {
    // The times are in seconds and the tips give minutes: 120 becomes 2, 90 becomes 1.5, and 125
    // becomes 2.1 after rounding.
    static Fields day(const QString& date, const Field& words, const Field& reading = "") {
        return byNumber({{1, date}, {2, words}, {5, reading}});
    }

    QStringList segments() {
        QStringList all;
        for (const Bar* bar : parent.findAll<Bar>())
            all.append(bar->tips);
        return all;
    }
};

// Dates may come without a year, and "1230" has to fall in 2024 although today is in 2025. The
// first row for a day counts, so the 999 for the same 30 December is dropped, as is today's.
// Negative or unreadable times draw no bar.
TEST_F(StudyTime, StandsInDateOrderAcrossNewYear) {
    server.on(TendrelCmdStr::CALC_CNT_WRE,
              Answer::rows({day("20250102", 125, 90), day("1230", 120), day("20241230", 999), day("20250103", 999),
                            day("0101", "-60", "many")}));
    openOn({2025, 1, 3}, Screens::STUDY_CHART_TEST);
    EXPECT_THAT(server.lastParameters(TendrelCmdStr::CALC_CNT_WRE), ElementsAre("1001", "20241227", "20250102"));
    EXPECT_THAT(segments(), ElementsAre("单词用时: 2分钟", "单词用时: 2.1分钟", "阅读用时: 1.5分钟"));
    // Later days stand higher: 1 January is one row of 40 above 31 December.
    EXPECT_EQ(parent.the("01.01").y(), parent.the("12.31").y() - 40);
    EXPECT_NEAR(parent.the<Bar>().stageBounds().right(), 290, 0.01);
}

TEST_F(StudyTime, KeepsAbsurdFiguresInsideThePlot) {
    // Each figure fits into a double, but their sum exceeds its range and becomes infinite, so a
    // width worked out from a plain total would be useless.
    server.on(TendrelCmdStr::CALC_CNT_WRE, Answer::rows({day("0102", "1e308", "1e308")}));
    openOn({2025, 1, 3}, Screens::STUDY_CHART_TEST);
    EXPECT_NEAR(parent.the<Bar>().width(), 120, 0.01);
}

TEST_F(StudyTime, ShowsOnlyTheAnswerForThePeriodChosenLast) {
    server.on(TendrelCmdStr::CALC_CNT_WRE, [](const standin::Request& request) {
        // Only the 14-day request starts on 15 February, 14 days before 1 March. It gets 840
        // seconds, shown as 14 minutes, while the overtaken requests for 7 and 30 days get 60.
        return Answer::rows({day(request.text(3), request.text(2) == "20250215" ? 840 : 60)});
    });
    server.hold(TendrelCmdStr::CALC_CNT_WRE);
    openOn({2025, 3, 1}, Screens::STUDY_CHART_TEST);
    tapAndWait("30天");
    tapAndWait("14天");
    server.release(TendrelCmdStr::CALC_CNT_WRE);
    parent.advance(2s);
    EXPECT_THAT(segments(), ElementsAre("单词用时: 14分钟"));

    server.on(TendrelCmdStr::CALC_CNT_WRE, Answer::rows({}));
    tapAndWait("7天");
    EXPECT_EQ(parent.the<StackedBarChart>().height(), 560) << "an empty period leaves the chart";
}

TEST_F(StudyTime, OpensATooltipUnderARestingFinger) {
    open(Screens::STUDY_CHART_TEST);
    const Bar& bar = parent.the<Bar>();
    parent.tap(bar).advance(1s);
    EXPECT_FALSE(parent.shows(bar.tips));

    // The tip has to open between 400 and 600 milliseconds of rest. It stays when the finger lifts
    // and closes on a tap elsewhere.
    parent.press(bar.stageBounds().center()).advance(400ms);
    EXPECT_FALSE(parent.shows(bar.tips));
    parent.advance(200ms);
    EXPECT_TRUE(parent.release().shows(bar.tips));
    EXPECT_FALSE(parent.tapAt({310, 500}).shows(bar.tips));
}

TEST_F(StudyTime, ScrollsThirtyDaysUnderItsHeader) {
    openOn({2025, 1, 11}, Screens::STUDY_CHART_TEST);
    tapAndWait("30天");
    const QRect top(0, 0, 640, 220);
    const QImage header = parent.picture().copy(top);
    for (int i = 0; i < 3; ++i)
        parent.drag({60, 540}, {60, 140}, 800ms).advance(1s);

    // Thirty rows of 40 make a chart 1200 high, so this point is its lower end, which must come to
    // rest at 568 however far the drags went.
    EXPECT_NEAR(parent.the<StackedBarChart>().mapToItem(&stage().gpuRoot(), {0, 1200}).y(), 568, 1);
    EXPECT_TRUE(parent.shows("12.12"));
    EXPECT_THAT(parent.findAll<Tips>(), IsEmpty());
    EXPECT_EQ(parent.picture().copy(top), header);
    tapAndWait("7天");
    // The newest day is on top, so seeing it shows that the shorter period does not keep the old
    // scroll position.
    EXPECT_TRUE(parent.shows("01.10"));
}

} // namespace
} // namespace tendrel
