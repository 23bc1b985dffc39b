/*
 * Fetches the chosen child's study time for a period and draws it as one stacked bar per day.
 * Choosing a period puts an empty StudyDays in days_ and sends a request for its first and last
 * dates; the reply's rows fill those days, and a new chart is built from them. The paper, legend
 * and chart hang from holder_, a sprite on a separate layer, so this screen has to release them
 * itself. The button mark is read from days_, which must therefore be set before marking.
 */
#include "app/screens/common/ChartScreen.h"
#include "app/screens/reports/studytime/StudyDays.h"
#include "framework/switching/AppLayoutUtils.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Stage.h"
#include "platform/io/Dates.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr std::array PERIODS{7, 14, 30};
constexpr double BUTTONS_TOP = 50;
constexpr double BUTTON_GAP = 10;

constexpr double SHEET_TOP = 110;
// These two are measured from the top of the sheet.
constexpr QPointF LEGEND_CORNER{20, 10};
constexpr QPointF PLOT_CORNER{50, 60};
// The plot starts at x 50, so taking 80 off the stage's width leaves a margin of 30 on the right.
constexpr double PLOT_WIDTH = Stage::WIDTH - 80;
constexpr double DAY_HEIGHT = 40;

constexpr double SWATCH = 14;
constexpr double LEGEND_STEP = 70;

/// The minutes that the chosen child studied on each of the last 7, 14 or 30 days, by kind of task.
class StudyChartTestScreen final : public ChartScreen {
public:
    static constexpr auto NAME = "StudyChartTestScreen";
    StudyChartTestScreen() : ChartScreen(NAME) { on(USER_CHART_DATA, &StudyChartTestScreen::receive); }

private:
    static constexpr Topic<DataResultVO> USER_CHART_DATA{"StudyChartTestScreenuserchartdata"};

    void initialize() override;
    void onDispose() override;
    void addPeriodButtons();
    void addSheet();
    void addLegend();

    void choosePeriod(int dayCount);
    void receive(const Reply& reply);
    void drawChart();
    void markPeriod();

    std::map<int, ToggleButton*> buttons_;
    /// On the classic layer.
    Owned<Sprite> holder_;
    ScrollContainer* scroller_ = nullptr;
    /// What scrolls: the legend and the chart.
    Sprite* sheet_ = nullptr;
    Owned<StackedBarChart> chart_;
    StudyDays days_;
};

void StudyChartTestScreen::initialize() {
    setBackdrop(Palette::SURFACE);
    addChildHeader();
    addPeriodButtons();
    addSheet();
    addLegend();
    // The white sheet would hide it on the screen's own layer.
    showLoading({0, SHEET_TOP, Stage::WIDTH, stage().size().height() - SHEET_TOP}, WaitSign::Over::Nothing,
                holder_.get());

    // The period comes first because markPeriod compares each button with days_. The explicit mark
    // is needed here since no chart has been drawn yet; later marks come from drawChart.
    choosePeriod(PERIODS.front());
    markPeriod();
}

void StudyChartTestScreen::onDispose() {
    // The holder is a child of the shared layer and not of this screen, so it is released here
    // along with the paper, legend and scroller under it.
    holder_.reset();
    ChartScreen::onDispose();
}

void StudyChartTestScreen::addPeriodButtons() {
    // Each step is a button and the gap after it, with one more gap kept for the left edge. On a
    // stage 320 wide, a step is 103.33 and a button 93, placed at 10, 113 and 217, so the last one
    // ends at 310.
    const double step = (Stage::WIDTH - BUTTON_GAP) / PERIODS.size();
    for (const int dayCount : PERIODS) {
        auto& button = add<ToggleButton>(QString("%1天").arg(dayCount), Theme::SECONDARY);
        button.setWidth(std::round(step - BUTTON_GAP));
        // The size of the map serves as this button's index, so the button may enter the map only
        // after it is placed.
        button.setPosition(std::round(BUTTON_GAP + step * double(buttons_.size())), BUTTONS_TOP);
        button.triggered.connect(*this, [this, dayCount] { choosePeriod(dayCount); });
        buttons_[dayCount] = &button;
    }
}

void StudyChartTestScreen::addSheet() {
    holder_ = AppLayoutUtils::cpuLayer().add<Sprite>();
    auto& paper = holder_->add<Quad>(Stage::WIDTH, stage().size().height() - SHEET_TOP, Palette::SURFACE);
    paper.setY(SHEET_TOP);
    scroller_ = &paper.add<ScrollContainer>();
    scroller_->setSize(paper.size());
    sheet_ = &scroller_->content().add<Sprite>();
}

void StudyChartTestScreen::addLegend() {
    QPointF corner = LEGEND_CORNER;
    for (const StudyKind& kind : STUDY_KINDS) {
        sheet_->add<Quad>(SWATCH, SWATCH, kind.color).setPosition(corner);
        auto& label = sheet_->add<Label>(kind.legend, TextFormat{.size = 14, .color = Palette::TEXT});
        // Centres the label on its swatch. A label 20 high gets an offset of (14 - 20) / 2 = -3,
        // so it starts above the swatch.
        label.setPosition(corner + QPointF(SWATCH + 2, (SWATCH - label.height()) / 2));
        corner.rx() += LEGEND_STEP;
    }
}

void StudyChartTestScreen::choosePeriod(int dayCount) {
    // Starts from days without records, so nothing from the former period is mixed into the new
    // one. The chart on show has its own copy of the stacks' contents and is left alone here.
    days_ = StudyDays(Global::nowDate().date(), dayCount);
    showLoading();
    ask(USER_CHART_DATA,
        {TendrelCmdStr::CALC_CNT_WRE, MyTools::myChild.operId, formatDate(days_.first()), formatDate(days_.last())});
}

void StudyChartTestScreen::receive(const Reply& reply) {
    // A failed answer draws nothing, and must not look as if it were still coming.
    if (reply.failed())
        return showLoadFailed();
    for (const Reply row : reply.rows())
        days_.fill(row);
    const QString none = MyTools::myChild.realName + "在此时段没有学习记录";
    // What counts is whether a row matched a day, not its minutes: a period whose rows are all
    // zero still gets a chart.
    showLoaded(days_.hasRecords() ? "" : none);
    if (days_.hasRecords())
        drawChart();
    else
        toast(none);
}

void StudyChartTestScreen::drawChart() {
    // The height grows with the period: 7 days make a plot 280 high, 30 days one of 1200, which is
    // why the sheet scrolls.
    chart_ = sheet_->add<StackedBarChart>(QSizeF(PLOT_WIDTH, DAY_HEIGHT * days_.count()), days_.stacks());
    chart_->setPosition(PLOT_CORNER);
    sheet_->setSize(Stage::WIDTH, PLOT_CORNER.y() + chart_->height());
    // A longer chart may have been scrolled down, so the new one is brought back to its top.
    scroller_->scrollTo(0);
    markPeriod();
}

// A chart stays until the next is complete, so the mark follows the chart and not the tap.
void StudyChartTestScreen::markPeriod() {
    for (const auto& [dayCount, button] : buttons_)
        button->setSelected(dayCount == days_.count());
}

} // namespace

const ScreenClass Screens::STUDY_CHART_TEST = ScreenClass::of<StudyChartTestScreen>();

} // namespace tendrel
