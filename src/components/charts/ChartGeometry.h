#pragma once

#include <QPainterPath>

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

/// The places of a chart's records along its x axis.
struct XAxis {
    /// The width of one record, or of one unit of x. 0 when the x values span nothing.
    double step = 0;
    std::vector<int> places;

    /// The last record lies at the right edge.
    static XAxis even(int count, double width);
    /// The first value lies at the left edge and the last at the right.
    static XAxis proportional(const std::vector<double>& values, double width);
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
