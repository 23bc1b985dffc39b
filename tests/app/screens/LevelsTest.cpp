#include "app/screens/reports/levels/RRLevelChartItemRenderer.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using standin::Answer;

constexpr int HUGE_COUNT = std::numeric_limits<int>::max();
constexpr auto READING = TendrelCmdStr::QUERY_TJ_YYR;
constexpr auto CARDS = TendrelCmdStr::QUERY_TJ_YCD;
constexpr auto WORDS = TendrelCmdStr::QUI_USER_LEVEL;

TEST(LevelName, IsTheGradeAndTheCodesEnd) {
    const std::map<QString, QString> names{
        {"080302", "三年级02"}, {"yy.R190107", "KET07"}, {"0802", "三年级02"}, {"180101", "180101"}, {"8", "8"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(levelName(code), name);
}

// Fractions are dropped: 300 points over 7 counts give 42.86, 85.71 and 171.43, drawn as 42, 85
// and 171, so a bar may end slightly short. A negative count weighs nothing and leaves the 5
// beside it the full length. Three times the largest int must still give 100 each, so the sum has
// to be wider than int.
TEST(LevelBar, StaysWithinItsLengthWhateverTheCounts) {
    EXPECT_THAT(segmentLengths({1, 2, 4}, 300), ElementsAre(42, 85, 171));
    EXPECT_THAT(segmentLengths({0, 0, 0}, 300), ElementsAre(0, 0, 0));
    EXPECT_THAT(segmentLengths({5, -5, 0}, 300), ElementsAre(300, 0, 0));
    EXPECT_THAT(segmentLengths({HUGE_COUNT, HUGE_COUNT, HUGE_COUNT}, 300), ElementsAre(100, 100, 100));
}

TEST(WordScale, PlacesACountBetweenTheLinesOfItsGrades) {
    const std::vector<std::array<int, 3>> cases{{2000, 1, 354}, {0, 1, 40},           {0, 2, 0}, {25, 2, 20},
                                                {4580, 3, 480}, {HUGE_COUNT, 1, 480}, {-7, 1, 0}};
    for (const auto& [words, level, position] : cases)
        EXPECT_EQ(wordScalePosition(words, level, 40), position) << words << " at level " << level;
}

struct LevelReports : AppTest {
    LevelReports() { parent.signIn().open(Screens::CHART_SELECTOR); }

    void open(const QString& row) { parent.tap(row).advance(1s); }
    void leave() { parent.back().advance(1s); }
    // Keyed by index, so that the texts come out in list order whatever order the renderers are
    // found in.
    QStringList rows() {
        std::map<int, QString> texts;
        for (const auto* row : parent.findAll<RRLevelChartItemRenderer>())
            texts[row->index()] = row->childAt(0).visibleText();
        return QMap(texts).values();
    }
};

TEST_F(LevelReports, ListTheLevelsLastFirst) {
    server.on(READING, Answer::rows({{"080301", 1, 1, 1}, {"080302", "12.9", "x", 40}}));
    open("阅读水平查询");
    EXPECT_THAT(server.lastParameters(READING), ElementsAre("1001"));
    EXPECT_TRUE(parent.shows("已学会(题目数)"));
    ASSERT_THAT(rows(), ElementsAre("三年级02: 12 0 40", "三年级01: 1 1 1"));

    // Three equal counts cut the 300 points that start at 10 into hundreds: 108 and 112 lie either
    // side of the first border at 110, and 308 just inside the end.
    const double barY = parent.the("三年级01: 1 1 1").stageBounds().top() + 28;
    EXPECT_EQ(parent.colorAt({108, barY}), QColor(0x96D471));
    EXPECT_EQ(parent.colorAt({112, barY}), QColor(0xEFC657));
    EXPECT_EQ(parent.colorAt({308, barY}), QColor(0xCCCCCC));
    leave();
    EXPECT_EQ(parent.screen(), "ChartSelectorScreen");
}

TEST_F(LevelReports, EndEachBarWhereItsCutSegmentsEndAndDrawNoneWithoutCounts) {
    server.on(READING, Answer::rows({{"080301", 0, 0, 0}, {"080302", 1, 2, 4}, {"080303", 1, 6, 0}}));
    open("阅读水平查询");
    const auto barAt = [&](const QString& row, double x) {
        return parent.colorAt({x, parent.the(row).stageBounds().top() + 28});
    };
    // 42 + 85 + 171 of 300 points, from 10.
    EXPECT_EQ(barAt("三年级02: 1 2 4", 307), RRLevelChartItemRenderer::COLORS[2]);
    EXPECT_EQ(barAt("三年级02: 1 2 4", 308.5), Palette::SURFACE);
    // 42 + 257: the count that is 0 takes no length.
    EXPECT_EQ(barAt("三年级03: 1 6 0", 308), RRLevelChartItemRenderer::COLORS[1]);
    EXPECT_EQ(barAt("三年级03: 1 6 0", 309.5), Palette::SURFACE);
    EXPECT_EQ(barAt("三年级01: 0 0 0", 160), Palette::SURFACE);
}

TEST_F(LevelReports, ShowNothingOfAnAnswerThatFails) {
    server.failNext(TendrelCmdStr::QUERY_TJ_YYE, Fault::ErrorStatus, 2);
    open("习题水平查询");
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(parent.toasts(), SizeIs(1));
}

TEST_F(LevelReports, ShowOnlyTheAnswerToWhatWasLastAsked) {
    server.on(CARDS, Answer::rows({{"900001", 1, 2, 3}}));
    // Both reports use one screen class, so the late reading answer could fill the card report if
    // nothing but the screen were compared.
    server.hold(READING);
    open("阅读水平查询");
    leave();
    open("卡片水平查询");
    server.release(READING);
    parent.advance(1s);
    EXPECT_TRUE(parent.shows("正在学"));
    EXPECT_THAT(rows(), ElementsAre("自选01: 1 2 3"));
}

TEST_F(LevelReports, SetTheWordCountBesideThePickedGoalEvenBehindASlowAnswer) {
    // The goal "1e30" is beyond int and shows as 2147483647, which must still fit the width.
    server.on(WORDS, Answer::single({"1001", "yy.W", 2000, 1680, 2160, "1e30"}));
    server.hold(READING);
    open("阅读水平查询");
    leave();
    open("单词等级查询");
    server.release(READING);
    parent.advance(1s);
    EXPECT_THAT(server.lastParameters(WORDS), ElementsAre("1001", "yy.W"));
    ASSERT_THAT(parent.texts(), testing::IsSupersetOf({"我的单词:2000", "校级目标:1680", "初一 1320"}));
    // 354 is where 2000 words sit on the level 1 scale, and heights are measured up from 568, so
    // the label's top comes to 194.
    EXPECT_EQ(parent.the("我的单词:2000").stageBounds().topLeft(), QPointF(110, 568 - 354 - 20));

    parent.tap("校级").advance(1s);
    parent.tap("省级竞赛").advance(1s);
    ASSERT_THAT(parent.texts(), testing::IsSupersetOf({"省级竞赛目标:2147483647", "初一 1990"}));
    EXPECT_FALSE(parent.shows("初一 1320"));
    EXPECT_LE(parent.the("省级竞赛目标:2147483647").stageBounds().right(), 320);
}

TEST_F(LevelReports, DrawTheWordScaleWithZerosAfterAnError) {
    server.failNext(WORDS, Fault::ErrorStatus);
    open("单词等级查询");
    // The error alone leaves the scale undrawn; picking a goal then draws it with counts of 0.
    EXPECT_FALSE(parent.shows("一年级 0"));
    parent.tap("校级").advance(1s);
    parent.tap("市级竞赛").advance(1s);
    EXPECT_THAT(parent.texts(), testing::IsSupersetOf({"我的单词:0", "市级竞赛目标:0", "一年级 50"}));
}

} // namespace
} // namespace tendrel
