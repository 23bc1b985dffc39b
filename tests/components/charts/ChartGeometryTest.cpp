#include "components/charts/ChartGeometry.h"

#include "support/Testing.h"

#include <climits>

namespace tendrel {
namespace {

TEST(ChartScale, EndsAtTheNextTenAboveATenthOfHeadroom) {
    const std::pair<int, qint64> cases[] = {{-5, 10},
                                            {0, 10},
                                            {9, 10},
                                            {10, 20},
                                            {35, 40},
                                            {50, 60},
                                            {85, 100},
                                            {100, 120},
                                            {1200, 1330},
                                            {3250, 3580},
                                            {INT_MAX, 2362232020}};
    for (const auto& [largest, maximum] : cases)
        EXPECT_EQ(scaleMaximum(largest), maximum) << largest;
}

TEST(ChartScale, HasAtMostSixGridValuesBelowItsMaximum) {
    EXPECT_THAT(gridValues(10), ElementsAre(0, 5));
    EXPECT_THAT(gridValues(40), ElementsAre(0, 10, 20, 30));
    EXPECT_THAT(gridValues(60), ElementsAre(0, 10, 20, 30, 40, 50));
    EXPECT_THAT(gridValues(90), ElementsAre(0, 20, 40, 60, 80));
    EXPECT_THAT(gridValues(100), ElementsAre(0, 20, 40, 60, 80));
    EXPECT_THAT(gridValues(120), ElementsAre(0, 20, 40, 60, 80, 100));
    EXPECT_THAT(gridValues(3580), ElementsAre(0, 710, 1420, 2130, 2840, 3550));
    EXPECT_THAT(gridValues(scaleMaximum(INT_MAX)), SizeIs(6));
}

TEST(ChartScale, LabelsEveryStepUpToItsMaximum) {
    for (int largest = 0; largest <= 20000; ++largest) {
        const qint64 maximum = scaleMaximum(largest);
        const std::vector<qint64> values = gridValues(maximum);
        ASSERT_THAT(values, SizeIs(AllOf(Ge(2), Le(6)))) << maximum;
        const qint64 step = values[1];
        EXPECT_GE(values.back() + step, maximum) << maximum;
        EXPECT_EQ(step % (step < 10 ? 5 : 10), 0) << maximum;
    }
}

TEST(ChartScale, KeepsEveryValueWithinReachOfThePlot) {
    EXPECT_EQ(heightOfValue(60, 120, 428), 214);
    EXPECT_EQ(heightOfValue(120, 100, 428), -85);
    EXPECT_EQ(heightOfValue(INT_MAX, 100, 428), -107);
    EXPECT_EQ(heightOfValue(INT_MIN, 100, 428), 428);
    EXPECT_EQ(heightOfValue(5, 0, 428), 428);
}

TEST(ChartScale, OfStackedBarsHasRoundTicks) {
    EXPECT_THAT(roundTicks(0), ElementsAre(0));
    EXPECT_THAT(roundTicks(2.1), ElementsAre(0, 0.5, 1, 1.5, 2));
    EXPECT_THAT(roundTicks(59.9), ElementsAre(0, 10, 20, 30, 40, 50));
    EXPECT_THAT(roundTicks(60), ElementsAre(0, 20, 40, 60));
}

TEST(ChartXAxis, PlacesRecordsOnTheAxisWhateverTheirValues) {
    EXPECT_THAT(XAxis::even(7, 0, 300).places, ElementsAre(42, 85, 128, 171, 214, 257, 300));
    EXPECT_THAT(XAxis::even(3, 3, 298).places, ElementsAre(101, 199, 298));
    const std::pair<std::vector<double>, std::vector<int>> cases[] = {
        {{1, 2, 4}, {7, 104, 298}}, {{7}, {7}}, {{3, 9, 3}, {7, 7, 7}}, {{1, 1e300, -1e300, 2}, {7, 298, 7, 298}},
        {{-1e308, 1e308}, {7, 7}},
    };
    for (const auto& [values, places] : cases)
        EXPECT_EQ(XAxis::proportional(values, 7, 298).places, places);
}

TEST(ChartXAxis, KeepsEveryBarOnTheAxisAndCentredOnItsLabel) {
    EXPECT_THAT(XAxis::slots(3, 3, 298).places, ElementsAre(52, 150, 248));
    for (const int count : {1, 3, 10, 30, 60, 295}) {
        const XAxis axis = XAxis::slots(count, 3, 298);
        double end = 3;
        for (int i = 0; i < count; ++i) {
            const auto [left, width] = axis.barAt(i, 2);
            EXPECT_GE(left, end) << count << " " << i;
            EXPECT_LE(std::abs(left + width / 2 - axis.places[i]), 1) << count << " " << i;
            end = std::max(end, left + width);
        }
        EXPECT_LE(end, 298) << count;
    }
}

TEST(SmoothCurve, PassesThroughEveryPointWithoutCornersOrOvershoot) {
    const std::vector<QPointF> points{{0, 400}, {3, 100}, {90, 98}, {100, 10}, {200, 10}, {210, 300}, {300, 0}};
    const QPainterPath curve = smoothCurve(points);
    // Two segments lie between two points, and the path keeps each as three elements.
    constexpr int STRIDE = 6;
    ASSERT_EQ(curve.elementCount(), 1 + STRIDE * (std::ssize(points) - 1));

    for (int i = 1; i < std::ssize(points); ++i) {
        EXPECT_EQ(QPointF(curve.elementAt(i * STRIDE)), points[i]);
        const auto [lowest, highest] = std::minmax({points[i - 1].y(), points[i].y()});
        for (int element = (i - 1) * STRIDE; element < i * STRIDE; ++element)
            EXPECT_THAT(curve.elementAt(element).y, AllOf(Ge(lowest - 1e-9), Le(highest + 1e-9))) << element;
    }
    for (int joint = 3; joint + 1 < curve.elementCount(); joint += 3) {
        const QLineF arriving(curve.elementAt(joint - 1), curve.elementAt(joint));
        const QLineF leaving(curve.elementAt(joint), curve.elementAt(joint + 1));
        EXPECT_NEAR(arriving.dy() / arriving.dx(), leaving.dy() / leaving.dx(), 1e-6) << joint;
    }
}

TEST(SmoothCurve, JoinsPointsOfEqualXByAStraightLine) {
    EXPECT_EQ(smoothCurve({{0, 10}, {0, 50}, {0, 20}}).boundingRect(), QRectF(0, 10, 0, 40));
    EXPECT_TRUE(smoothCurve({{0, 10}}).isEmpty());
}

TEST(Tooltip, StandsAboveItsMarkAndInsideThePlot) {
    const QSizeF box{81, 22};
    EXPECT_EQ(tooltipPlace({150, 200}, box, 300), QPointF(110, 168));
    EXPECT_EQ(tooltipPlace({30, 200}, box, 300).x(), 10);
    EXPECT_EQ(tooltipPlace({290, 200}, box, 300).x(), 219);
}

} // namespace
} // namespace tendrel
