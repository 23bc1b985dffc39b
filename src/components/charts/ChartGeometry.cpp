#include "components/charts/ChartGeometry.h"

#include "platform/io/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tendrel {
namespace {

constexpr int GRID_STEPS = 5;
constexpr int X_LABELS = 6;
constexpr double GREATEST_RISE = 0.25;
constexpr double TOOLTIP_GAP = 10;

double slopeBetween(QPointF from, QPointF to) {
    return to.x() > from.x() ? (to.y() - from.y()) / (to.x() - from.x()) : 0;
}

/// Level at a peak or a dip. Elsewhere the harmonic mean, which is never more than twice either neighbouring slope.
double slopeAt(const std::vector<QPointF>& points, std::size_t index) {
    if (index == 0)
        return slopeBetween(points[0], points[1]);
    const double before = slopeBetween(points[index - 1], points[index]);
    if (index + 1 == points.size())
        return before;
    const double after = slopeBetween(points[index], points[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

/// Record i lies `shift` steps past the start of its share.
XAxis XAxis::atEqualSteps(int count, double from, double to, double shift) {
    XAxis axis{.step = count > 0 ? (to - from) / count : 0};
    for (int i = 0; i < count; ++i)
        axis.places.push_back(truncateToInt(from + axis.step * (i + shift)));
    return axis;
}

qint64 scaleMaximum(int largest) {
    const qint64 withHeadroom = qint64(std::max(largest, 0)) * 11 / 10;
    return withHeadroom + 10 - withHeadroom % 10;
}

std::vector<qint64> gridValues(qint64 maximum) {
    const qint64 share = maximum / GRID_STEPS;
    const qint64 unit = share < 10 ? 5 : 10;
    // A step rounded down may leave the top of the scale without labels, so it grows by units until six steps reach it.
    const qint64 reaching = (maximum + GRID_STEPS) / (GRID_STEPS + 1);
    const qint64 step = std::max({share - share % unit, unit, (reaching + unit - 1) / unit * unit});
    std::vector<qint64> values;
    for (int k = 0; k <= GRID_STEPS && k * step < maximum; ++k)
        values.push_back(k * step);
    return values;
}

int heightOfValue(qint64 value, qint64 maximum, double plotHeight) {
    const double rise = maximum > 0 ? double(value) * plotHeight / double(maximum) : 0;
    return truncateToInt(std::clamp(plotHeight - rise, -GREATEST_RISE * plotHeight, plotHeight));
}

XAxis XAxis::even(int count, double from, double to) {
    return atEqualSteps(count, from, to, 1);
}

XAxis XAxis::slots(int count, double from, double to) {
    return atEqualSteps(count, from, to, 0.5);
}

XAxis XAxis::proportional(const std::vector<double>& values, double from, double to) {
    const double width = to - from;
    const double span = values.empty() ? 0 : values.back() - values.front();
    if (!std::isnormal(span))
        return {.places = std::vector<int>(values.size(), truncateToInt(from))};
    XAxis axis{.step = std::min(width / std::abs(span), width)};
    for (const double value : values)
        axis.places.push_back(truncateToInt(from + std::clamp(width * (value - values.front()) / span, 0.0, width)));
    return axis;
}

std::pair<double, double> XAxis::barAt(int index, double gap) const {
    const double barWidth = std::max(std::trunc(step - gap), 1.0);
    return {places[index] - std::trunc(barWidth / 2), barWidth};
}

int labelInterval(int count) {
    return std::max(count / X_LABELS, 1);
}

QPainterPath smoothCurve(const std::vector<QPointF>& points) {
    if (points.size() < 2)
        return {};
    QPainterPath curve(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double reach = (points[i].x() - points[i - 1].x()) / 4;
        const QPointF leaving = points[i - 1] + QPointF(1, slopeAt(points, i - 1)) * reach;
        const QPointF arriving = points[i] - QPointF(1, slopeAt(points, i)) * reach;
        curve.quadTo(leaving, (leaving + arriving) / 2);
        curve.quadTo(arriving, points[i]);
    }
    return curve;
}

QPointF tooltipPlace(QPointF anchor, QSizeF box, double plotWidth) {
    const double centred = anchor.x() - std::trunc(box.width() / 2);
    return {centred < 0 ? TOOLTIP_GAP : std::min(centred, plotWidth - box.width()),
            anchor.y() - std::trunc(box.height()) - TOOLTIP_GAP};
}

std::vector<double> roundTicks(double maximum) {
    if (!std::isnormal(maximum) || maximum < 0)
        return {0};
    const double decade = std::pow(10, std::floor(std::log10(maximum / GRID_STEPS)));
    double step = decade;
    for (const int factor : {2, 5, 10})
        if (maximum / step >= GRID_STEPS + 1)
            step = decade * factor;

    std::vector<double> ticks;
    for (int k = 0; k <= GRID_STEPS && k * step <= maximum; ++k)
        ticks.push_back(k * step);
    return ticks;
}

} // namespace tendrel
