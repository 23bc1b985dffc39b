#pragma once

#include "app/screens/common/DesktopScreen.h"
#include "components/charts/LineChart.h"

namespace tendrel {

/// What the reports and charts of the study-query menu have in common.
class ChartScreen : public DesktopScreen {
protected:
    /// The field that names a record of a line chart.
    static constexpr auto TIME = "time";
    static constexpr int PERCENT_SCALE = 100;

    using DesktopScreen::DesktopScreen;

    Header& addReportHeader(const QString& title);
    Header& addChildHeader() { return addReportHeader(childCaption()); }
    virtual void goBack() { switchTo(Screens::CHART_SELECTOR); }

    /// Only the answer to the latest question is heard, once, at its end; the queue never drops that question.
    void ask(Topic<DataResultVO> replyTo, Fields fields);

    /// An empty chart on the overlay, in place of the one before. It goes with the screen.
    LineChart& newLineChart(std::vector<LineChartAxis> series, LineChart::Spacing spacing = LineChart::Spacing::Even);
    /// Null while there is none.
    LineChart* lineChart() const { return lineChart_.get(); }
    void dropLineChart() { lineChart_.reset(); }

    void onDispose() override;

private:
    Scope question_;
    Owned<LineChart> lineChart_;
};

} // namespace tendrel
