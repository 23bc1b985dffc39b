#include "app/screens/common/ChartScreen.h"

#include "platform/display/Stage.h"

namespace tendrel {
namespace {

constexpr QPointF PLOT_CORNER{5, 80};
constexpr QSizeF AROUND_PLOT{20, 140};

} // namespace

Header& ChartScreen::addReportHeader(const QString& title) {
    return addHeader({.title = title, .back = [this] { goBack(); }, .titleSize = 42});
}

void ChartScreen::ask(Topic<DataResultVO> replyTo, Fields fields) {
    question_.clear();
    sendRequest(question_, Intent::Ask, replyTo, std::move(fields),
                {.type = SendCommandVO::QUEUE_SCREEN, .essential = true});
}

LineChart& ChartScreen::newLineChart(std::vector<LineChartAxis> series, LineChart::Spacing spacing) {
    lineChart_ = stage().overlay().add<LineChart>(stage().size() - AROUND_PLOT, std::move(series), TIME, spacing);
    lineChart_->setPosition(PLOT_CORNER);
    return *lineChart_;
}

void ChartScreen::onDispose() {
    question_.clear();
    dropLineChart();
    DesktopScreen::onDispose();
}

} // namespace tendrel
