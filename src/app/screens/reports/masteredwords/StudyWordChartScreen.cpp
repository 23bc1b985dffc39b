#include "app/screens/reports/masteredwords/StudyWordChartScreen.h"

#include "platform/display/Stage.h"
#include "shared/util/FileRead.h"

namespace tendrel {
namespace {

constexpr auto WORD_TASKS = "yy.W";
constexpr auto VALUE = "value";
constexpr QColor GREEN{0x3D, 0xB7, 0x01};

constexpr auto STANDARD_FILE = "mycharts/standardWord.txt";
constexpr int STANDARD_HEADING_LINES = 4;

} // namespace

StudyWordChartScreen::StudyWordChartScreen() : ChartScreen(NAME) {
    on(USER_WORD_NUM, &StudyWordChartScreen::receiveCounts);
    on(USER_WORLD_LEVEL, &StudyWordChartScreen::receiveGoals);
}

void StudyWordChartScreen::initialize() {
    addChildHeader();
    standardLines_ = FileRead::getValue(QString(MyTools::CHART_FOLDER) + STANDARD_FILE).split("\r\n");
    showLoading();
    ask(USER_WORD_NUM, {TendrelCmdStr::USEROPNUM, MyTools::myChild.operId, WORD_TASKS});
}

void StudyWordChartScreen::onDispose() {
    stage().lockPortrait();
    ChartScreen::onDispose();
}

void StudyWordChartScreen::receiveCounts(const Reply& reply) {
    // A failed answer draws nothing, and must not look as if it were still coming.
    if (reply.failed())
        return showLoadFailed();
    for (const Reply row : reply.rows())
        counts_.push_back({{"userid", row.text(1)}, {TIME, row.text(3)}, {VALUE, row.text(4)}});
    if (!counts_.empty())
        return ask(USER_WORLD_LEVEL, {TendrelCmdStr::QUI_USER_LEVEL, MyTools::myChild.operId, WORD_TASKS});
    showLoaded("还没有单词图表");
    toast("还没有单词图表");
}

void StudyWordChartScreen::receiveGoals(const Reply& reply) {
    if (reply.failed())
        return showLoadFailed();
    goals_ = {{reply.wholeNumber(4), 0x0000FF}, {reply.wholeNumber(5), GREEN}, {reply.wholeNumber(6), 0xFF0000}};
    drawChart();
}

void StudyWordChartScreen::drawChart() {
    showLoaded();
    if (counts_.empty())
        return toast("没有此图表数据~");
    LineChart& chart = newLineChart({{.field = VALUE, .color = GREEN, .needMark = true}});
    chart.setReferLine(goals_);
    chart.setData(counts_);
    chart.refresh();
}

void StudyWordChartScreen::setStudyVec(const std::vector<StudyWordNumVO>& records) {
    std::vector<StudyWordNumVO> compared;
    for (const StudyWordNumVO& record : records) {
        const QString standard = standardLines_.value(STANDARD_HEADING_LINES + std::ssize(compared));
        compared.push_back({.time = record.time,
                            .wordNum = record.wordNum,
                            .inNum = record.inNum,
                            .level1 = records.front().level1,
                            .level2 = records.front().level2,
                            .level3 = records.front().level3,
                            .stander = standard,
                            .residual = toNumber(record.wordNum) - parseNumber(standard).value_or(qQNaN())});
    }
    studyVec_ = std::move(compared);
    drawChart();
}

const ScreenClass Screens::STUDY_WORD_CHART = ScreenClass::of<StudyWordChartScreen>();

} // namespace tendrel
