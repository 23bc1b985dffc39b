#include "app/screens/common/ChartScreen.h"

#include <array>

namespace tendrel {
namespace {

/// The accuracy, in percent, that is expected at one review.
struct Standard {
    int dayNum;
    double low;
};

constexpr double HIGH_ABOVE_LOW = 15;
constexpr std::array<Standard, 20> STANDARDS{{
    {1, 64},     {2, 63},     {4, 65},     {6, 68},   {9, 72},     {12, 73},    {17, 75},
    {22, 75.5},  {35, 76},    {48, 76.5},  {67, 77},  {86, 77.5},  {115, 78.8}, {146, 78.5},
    {183, 79.2}, {230, 79.5}, {289, 79.7}, {368, 80}, {457, 80.2}, {888, 80.5},
}};

constexpr auto RIGHT = "right";
constexpr auto HIGH_STANDARD = "hightStandard";
constexpr auto LOW_STANDARD = "lowStandard";

/// How much the chosen child recalls at each review, between a high and a low standard.
class MemoryChartScreen final : public ChartScreen {
public:
    static constexpr auto NAME = "MemoryChartScreen";
    MemoryChartScreen() : ChartScreen(NAME) { on(MEM, &MemoryChartScreen::receive); }

private:
    static constexpr Topic<DataResultVO> MEM{"MemoryChartScreenmem"};

    void initialize() override;
    void receive(const Reply& reply);
    void addReview(const Reply& row);
    void drawChart();

    std::vector<ChartRecord> reviews_;
};

void MemoryChartScreen::initialize() {
    addChildHeader();
    showLoading();
    ask(MEM, {TendrelCmdStr::QRY_MEM_COUNT, MyTools::myChild.operId});
}

void MemoryChartScreen::receive(const Reply& reply) {
    if (reply.failed())
        return showLoadFailed();
    for (const Reply row : reply.rows())
        addReview(row);
    const QString none = MyTools::myChild.realName + "没有此图表数据~";
    showLoaded(reviews_.empty() ? none : "");
    if (reviews_.empty())
        toast(none);
    else
        drawChart();
}

void MemoryChartScreen::addReview(const Reply& row) {
    ChartRecord review{{TIME, row.text(1)}, {RIGHT, row.text(2)}};
    if (reviews_.size() < STANDARDS.size()) {
        const Standard& standard = STANDARDS[reviews_.size()];
        review["dayNum"] = QString::number(standard.dayNum);
        review[LOW_STANDARD] = formatNumber(standard.low);
        review[HIGH_STANDARD] = formatNumber(standard.low + HIGH_ABOVE_LOW);
    }
    reviews_.push_back(std::move(review));
}

void MemoryChartScreen::drawChart() {
    LineChart& chart = newLineChart({{.field = RIGHT, .color = 0xB3F21C, .needMark = true},
                                     {.field = HIGH_STANDARD, .color = 0xFF0000},
                                     {.field = LOW_STANDARD, .color = 0x0000FF}},
                                    LineChart::Spacing::ByValue);
    chart.cusMax = PERCENT_SCALE;
    chart.setData(reviews_);
    chart.refresh();
}

} // namespace

const ScreenClass Screens::MEMORY_CHART = ScreenClass::of<MemoryChartScreen>();

} // namespace tendrel
