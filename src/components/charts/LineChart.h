#pragma once

#include "components/charts/ChartGeometry.h"
#include "components/charts/Tips.h"

#include <QHash>

namespace tendrel {

class CircleMark;

/// The figures of one place on the x axis, by field name. A missing field, or one that is no number, counts as 0.
using ChartRecord = QHash<QString, QString>;

/// One series of a `LineChart`.
struct LineChartAxis {
    enum class Type { Line, Bar };

    QString field;
    QColor color;
    /// A line gets a dot to tap at every point.
    bool needMark = false;
    Type type = Type::Line;
};

/// A level to compare the values with.
struct ReferLine {
    int value = 0;
    QColor color;
};

/// Series of bars or smooth lines against one scale from 0 up, with a tooltip for the bar or dot that was tapped.
class LineChart final : public Sprite {
public:
    enum class Spacing { Even, ByValue };

    /// `plot` is the area between the axes; the x labels hang below it. `vAxisLabel` is the field that names a record.
    LineChart(QSizeF plot, std::vector<LineChartAxis> series, QString vAxisLabel, Spacing spacing = Spacing::Even);

    void setData(std::vector<ChartRecord> records) { data_ = std::move(records); }
    void setReferLine(std::vector<ReferLine> lines) { referLines_ = std::move(lines); }
    /// Draws everything anew. Without records it does nothing.
    void refresh();

    /// The top of the scale; with 0 the scale fits the values.
    int cusMax = 0;

private:
    int largestValue() const;
    XAxis placeRecords() const;
    double heightOf(qint64 value) const { return heightOfValue(value, maximum_, height()); }
    QPointF pointOf(int record, const LineChartAxis& series) const;
    QString tipsOf(int record, const LineChartAxis& series) const;

    void drawGrid();
    void labelScale();
    bool coversDotOrText(const DisplayObject& label) const;
    void drawXLabels();
    void drawBars(const LineChartAxis& series);
    void drawLine(const LineChartAxis& series);
    void addValueText(int record, const LineChartAxis& series);
    void keepInView(DisplayObject& text) const;

    void answerTap(const Touch& touch);
    CircleMark* dotNearest(QPointF place) const;

    std::vector<LineChartAxis> series_;
    QString vAxisLabel_;
    Spacing spacing_;
    std::vector<ChartRecord> data_;
    std::vector<ReferLine> referLines_;

    qint64 maximum_ = 0;
    XAxis xAxis_;
    std::vector<CircleMark*> dots_;

    Shape* drawing_ = &add<Shape>();
    Sprite* marks_ = &add<Sprite>();
    Sprite* labels_ = &add<Sprite>();
    Tips* tips_ = &add<Tips>();
};

} // namespace tendrel
