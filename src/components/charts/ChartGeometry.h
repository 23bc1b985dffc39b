#pragma once

#include <QPainterPath>

#include <utility>
#include <vector>

// Where things stand in a chart. Any figures at all give places within reach of the plot.
namespace tendrel {

/// The top of a scale that leaves a tenth of headroom above `largest`: a multiple of 10.
qint64 scaleMaximum(int largest);
/// The labelled values of a scale, from 0 up and without `maximum` itself: at most six, and the last of them lies
/// within one step of `maximum`.
std::vector<qint64> gridValues(qint64 maximum);
/// Counted down from the top of the plot. A value above the scale rises out of it, by at most a quarter of its height;
/// a negative one lies on the axis.
int heightOfValue(qint64 value, qint64 maximum, double plotHeight);

/// The places of a chart's records along its x axis, which runs from `from` to `to`. Every place lies on it.
struct XAxis {
    /// The width of one record, or of one unit of x. 0 when the x values span nothing.
    double step = 0;
    std::vector<int> places;

    /// Points an equal step apart, the last at the end of the axis.
    static XAxis even(int count, double from, double to);
    /// Each record in the middle of its own equal share of the axis, which leaves room for a bar on either side.
    static XAxis slots(int count, double from, double to);
    /// The first value at the start of the axis and the last at its end.
    static XAxis proportional(const std::vector<double>& values, double from, double to);

    /// The left edge and the width of a bar centred on the place of record `index`, `gap` apart from its neighbours.
    /// Over a long period there is no room for a gap, but every bar still shows.
    std::pair<double, double> barAt(int index, double gap) const;

private:
    static XAxis atEqualSteps(int count, double from, double to, double shift);
};

/// Of `count` records, every so many get a label.
int labelInterval(int count);

/// Quadratic segments through all the points, which stay between the heights of the two that they join.
QPainterPath smoothCurve(const std::vector<QPointF>& points);

/// The corner of a box that stands centred above `anchor`, within the plot's width.
QPointF tooltipPlace(QPointF anchor, QSizeF box, double plotWidth);

/// At most six round values from 0 up to `maximum`, an equal step apart.
std::vector<double> roundTicks(double maximum);

} // namespace tendrel
