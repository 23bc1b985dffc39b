#include "app/screens/common/ChartScreen.h"
#include "app/screens/reports/statistics/QueryPanel.h"
#include "components/theme/MyTheme.h"
#include "framework/assets/Assets.h"
#include "platform/io/Dates.h"
#include "shared/state/Global.h"

#include <array>

namespace tendrel {
namespace {

struct Metric {
    const char* label;
    const char* key;
    int replyField;
    bool isPercentage = false;
};

constexpr std::array<Metric, 4> METRICS{
    {{"总数", "tol", 5}, {"时长(分)", "dur", 4}, {"准确率", "cor", 6, true}, {"平均单词", "spe", 7}}};
constexpr int DAY_FIELD = 3;

constexpr double PANEL_TOP = 52;
constexpr double METRICS_HEIGHT = 26;

/// One daily figure of one kind of task over a period. It shows either the query panel or the chart.
class ReadingChartScreen final : public ChartScreen {
public:
    static constexpr auto NAME = "ReadingChartScreen";
    ReadingChartScreen() : ChartScreen(NAME) { on(GOT_DATA, &ReadingChartScreen::receive); }

private:
    static constexpr Topic<DataResultVO> GOT_DATA{"ReadingChartScreengotData"};
    enum class View { Panel, Chart };

    void initialize() override;
    void goBack() override { view_ == View::Chart ? show(View::Panel) : ChartScreen::goBack(); }
    void show(View view);

    void query();
    void receive(const Reply& reply);
    void fillSlot(const Reply& row);
    void drawChart();

    View view_ = View::Panel;
    Button* toggle_ = nullptr;
    QueryPanel* panel_ = nullptr;
    TabBar* metrics_ = nullptr;
    /// By the day as "yyyyMMdd", which is date order.
    std::map<QString, ChartRecord> slots_;
};

void ReadingChartScreen::initialize() {
    setBackdrop(0xEEEEEE);
    Header& header = addChildHeader();
    toggle_ = &header.addAt<Button>(Header::Place::Right, Assets::getTendrelTexture("packUp"));
    toggle_->setHeight(header.height());
    toggle_->triggered.connect(*this, [this] { show(view_ == View::Panel ? View::Chart : View::Panel); });

    panel_ = &add<QueryPanel>(Global::nowDate().date());
    panel_->setY(PANEL_TOP);
    panel_->submitted.connect(*this, [this] { query(); });

    metrics_ = &add<TabBar>(tabsOf(METRICS), MyTheme::MINI_TAB);
    metrics_->setY(header.height());
    metrics_->setHeight(METRICS_HEIGHT);
    metrics_->changed.connect(*this, [this] {
        if (lineChart())
            drawChart();
    });

    show(View::Panel);
}

void ReadingChartScreen::show(View view) {
    view_ = view;
    panel_->setVisible(view == View::Panel);
    metrics_->setVisible(view == View::Chart);
    toggle_->setIcon(Assets::getTendrelTexture(view == View::Panel ? "packUp" : "search"));
    if (lineChart())
        lineChart()->setVisible(view == View::Chart);
    // What a failed query said goes with its chart's place; a query that is out still shows that it is.
    if (view == View::Panel && !isLoadingShown())
        showLoaded();
}

void ReadingChartScreen::query() {
    const std::optional<Period> period = panel_->period();
    if (!period)
        return toast("请输入合法日期");

    // Nothing on a chart says which task it is about, so the old one would pass for the answer.
    dropLineChart();
    show(View::Chart);
    slots_.clear();
    for (const QDate day : period->days())
        slots_[formatDate(day)] = {};

    showLoading();
    ask(GOT_DATA, {TendrelCmdStr::QRY_USER_TJ_DATA, MyTools::myChild.operId, panel_->taskCode(),
                   formatDate(period->start), formatDate(period->end)});
}

void ReadingChartScreen::receive(const Reply& reply) {
    // A failed answer draws nothing, and must not look as if it were still coming.
    if (reply.failed())
        return showLoadFailed();
    showLoaded();
    for (const Reply row : reply.rows())
        fillSlot(row);
    drawChart();
}

void ReadingChartScreen::fillSlot(const Reply& row) {
    const auto slot = slots_.find(row.text(DAY_FIELD));
    if (slot == slots_.end())
        return;
    for (const Metric& metric : METRICS)
        slot->second[metric.key] = row.text(metric.replyField);
}

void ReadingChartScreen::drawChart() {
    const Metric& metric = METRICS[metrics_->selectedIndex()];
    std::vector<ChartRecord> records;
    records.reserve(slots_.size());
    for (const auto& [day, slot] : slots_)
        records.push_back({{TIME, day}, {"v", slot.value(metric.key)}});

    LineChart& chart =
        newLineChart({{.field = "v", .color = 0xBFDE45, .needMark = true, .type = LineChartAxis::Type::Bar}});
    chart.cusMax = metric.isPercentage ? PERCENT_SCALE : 0;
    chart.setData(std::move(records));
    chart.refresh();
    chart.setVisible(view_ == View::Chart);
}

} // namespace

const ScreenClass Screens::READING_CHART = ScreenClass::of<ReadingChartScreen>();

} // namespace tendrel
