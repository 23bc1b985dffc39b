#include "components/charts/LineChart.h"

#include "components/charts/Marks.h"
#include "support/TestDevice.h"
#include "support/Testing.h"

namespace tendrel {
namespace {

struct LineCharts : Test {
    static constexpr QPointF CORNER{5, 80};

    /// Records named "d0", "d1" and so on.
    static std::vector<ChartRecord> days(const QStringList& values) {
        std::vector<ChartRecord> records;
        for (const QString& value : values)
            records.push_back({{"time", QString("d%1").arg(records.size())}, {"v", value}});
        return records;
    }

    LineChart& draw(std::vector<ChartRecord> records, LineChartAxis::Type type = LineChartAxis::Type::Line) {
        stage().overlay().disposeChildren();
        const std::vector<LineChartAxis> series{{"v", Qt::green, true, type}};
        auto& chart = stage().overlay().add<LineChart>(QSizeF(300, 428), series, "time");
        chart.setPosition(CORNER);
        chart.setData(std::move(records));
        chart.refresh();
        return chart;
    }

    QStringList tooltips() { return device.texts().filter(":"); }

    TestDevice device;
};

TEST_F(LineCharts, LabelAboutSixRecordsOnAlternatingRows) {
    draw(days(QStringList(30, "0")));
    EXPECT_THAT(device.texts().filter("d"), ElementsAre("d0", "d5", "d10", "d15", "d20", "d25"));
    EXPECT_EQ(device.the("d5").y(), device.the("d0").bottom());
    EXPECT_EQ(device.the("d10").y(), device.the("d0").y());
}

TEST_F(LineCharts, FitTheScaleToTheirReferenceLinesOnEachRefresh) {
    LineChart& chart = draw(days({"50"}));
    EXPECT_TRUE(device.shows("60"));
    chart.setReferLine({{200, Qt::red}});
    chart.refresh();
    EXPECT_THAT(device.texts(), AllOf(Contains("230"), Not(Contains("60"))));

    chart.setData({});
    chart.refresh();
    EXPECT_TRUE(device.shows("230"));
}

TEST_F(LineCharts, LeaveOutAScaleLabelThatWouldHideADot) {
    draw(days(QStringList{"41"} + QStringList(19, "85")));
    EXPECT_THAT(device.texts(), AllOf(IsSupersetOf({"0", "20", "41", "60", "80", "100"}), Not(Contains("40"))));
}

TEST_F(LineCharts, ShowTheTooltipOfWhatWasTappedUntilTheNextTap) {
    draw(days({"85.5", "40", "20"}), LineChartAxis::Type::Bar);
    const auto bars = device.findAll<Bar>();
    ASSERT_THAT(bars, SizeIs(3));
    EXPECT_EQ(bars[0]->bounds(), QRectF(4, 64, 96, 363));
    device.tap(*bars[0]);
    EXPECT_THAT(tooltips(), ElementsAre("d0:85"));
    device.tap(*bars[1]);
    EXPECT_THAT(tooltips(), ElementsAre("d1:40"));
    device.tapAt({300, 20});
    EXPECT_THAT(tooltips(), IsEmpty());
}

TEST_F(LineCharts, GiveATapToTheNearestDotWithinReach) {
    draw(days(QStringList(60, "5")));
    const auto dots = device.findAll<CircleMark>();
    ASSERT_THAT(dots, SizeIs(60));
    const QPointF dot = CORNER + dots[20]->position();
    device.tapAt(dot);
    EXPECT_THAT(tooltips(), ElementsAre("d20:5"));
    device.tapAt(dot + QPointF(0, 13));
    EXPECT_THAT(tooltips(), IsEmpty());
    device.tapAt(dot + QPointF(0, 11));
    EXPECT_THAT(tooltips(), ElementsAre("d20:5"));
}

TEST_F(LineCharts, DrawAbsurdFiguresWithinBounds) {
    for (const auto type : {LineChartAxis::Type::Line, LineChartAxis::Type::Bar}) {
        LineChart& chart = draw(days({"99999999999999999999", "-2147483648", "abc", "", "7"}), type);
        for (const int maximum : {0, 100}) {
            chart.cusMax = maximum;
            chart.refresh();
            EXPECT_TRUE(QRectF(-10, -130, 350, 590).contains(chart.localBounds())) << maximum;
        }
    }
}

} // namespace
} // namespace tendrel
