/*
 * Draws bars and smooth lines against one shared scale and answers taps on them with a tooltip.
 * refresh() empties the layers, fixes the scale and the x places and only then draws, because
 * pointOf() reads both. Grid and curves go into one shape, bars and dots become objects that carry
 * their tooltip text, and names and figures go into a label layer. dots_ points at the dots among
 * the marks and serves both the label check and the taps. The setters do not redraw, so a change
 * shows at the next refresh().
 */
#include "components/charts/LineChart.h"

#include "components/charts/Marks.h"
#include "platform/controls/Theme.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/display/Tap.h"
#include "platform/io/Numbers.h"

#include <QPainter>

#include <algorithm>

namespace tendrel {
namespace {

const Stroke AXIS{Qt::black, 1, Qt::SquareCap};
const Stroke GRID{0xE2E2E2, 1};
const TextFormat LABEL{.size = 10, .color = Palette::TEXT};
const TextFormat VALUE_TEXT{.size = 8, .color = Palette::TEXT};

constexpr double AXIS_INSET = 2;
/// The records stand right of the y axis, and a dot on the first of them clear of it.
constexpr double FIRST_PLACE = AXIS_INSET + 1;
constexpr double FIRST_VALUE = FIRST_PLACE + CircleMark::RADIUS;
constexpr double SCALE_LABEL_X = 6;
constexpr double BAR_GAP = 2;
constexpr QPointF VALUE_TEXT_OFFSET{-10, -20};
/// How far a text may stand out of the plot on either side.
constexpr double LEFT_OVERHANG = 3;
constexpr double RIGHT_OVERHANG = 12;

/// A figure inside the plot, on a pale plate that keeps it legible over bars and lines.
class PlotText final : public TextField {
public:
    static constexpr double MARGIN = 2;

    PlotText(qint64 figure, TextFormat format) : TextField(QString::number(figure), centered(std::move(format))) {
        // Rounded up, with the margin on both sides: a text 11.3 wide gets a plate of 12 + 4 = 16.
        setWidth(std::ceil(textSize().width()) + 2 * MARGIN);
    }

    void paint(QPainter& painter) const override {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(QPointF(), size()).adjusted(0, 0.5, 0, -1), 3, 3);
        // The plate is filled first, or it would cover the figure.
        painter.fillPath(plate, withAlpha(Palette::SURFACE, 0.85));
        TextField::paint(painter);
    }

protected:
    QRectF inkBounds() const override { return contentBounds(); }

private:
    // Static, because it runs before the base class is built. It changes its own copy of the
    // format.
    static TextFormat centered(TextFormat format) {
        format.align = Qt::AlignHCenter | Qt::AlignTop;
        return format;
    }
};

int valueOf(const ChartRecord& record, const LineChartAxis& series) {
    return toWholeNumber(record.value(series.field));
}

} // namespace

LineChart::LineChart(QSizeF plot, std::vector<LineChartAxis> series, QString vAxisLabel, Spacing spacing)
    : series_(std::move(series)), vAxisLabel_(std::move(vAxisLabel)), spacing_(spacing) {
    setSize(plot);
    // The labels are added after the marks, so they have to let touches through to the bars and
    // dots.
    drawing_->setTouchable(false);
    labels_->setTouchable(false);
    // Listens to the whole stage, so that a tap outside the chart closes the tooltip too.
    stage().touched.connect(*this, [this](const Touch& touch) { answerTap(touch); });
}

void LineChart::refresh() {
    if (data_.empty())
        return;
    drawing_->clear();
    marks_->disposeChildren();
    labels_->disposeChildren();
    // The dots were just disposed with the other marks, so the pointers to them must go as well.
    dots_.clear();
    tips_->hide();
    maximum_ = cusMax != 0 ? cusMax : scaleMaximum(largestValue());
    xAxis_ = placeRecords();

    drawXLabels();
    drawGrid();
    for (const LineChartAxis& series : series_)
        series.type == LineChartAxis::Type::Bar ? drawBars(series) : drawLine(series);
    // Drawn after the series on the same shape, so these lines lie over the curves.
    for (const auto& [value, color] : referLines_) {
        const double y = heightOf(value);
        drawing_->drawLine({AXIS_INSET + 1, y}, {width() - AXIS_INSET - 1, y}, {withAlpha(color, 0.5), 2});
    }
    // Comes last, because a step's label gives way to the dots and texts that stand by now.
    labelScale();
}

// Reference levels count too, so that a fitted scale has room for them: values 3 and 17 with a
// level of 25 give 25. It starts at 0, so the result is never negative.
int LineChart::largestValue() const {
    int largest = 0;
    for (const LineChartAxis& series : series_)
        for (const ChartRecord& record : data_)
            largest = std::max(largest, valueOf(record, series));
    for (const ReferLine& line : referLines_)
        largest = std::max(largest, line.value);
    return largest;
}

// One bar series is enough to give the records slots, which the lines then share. By value, the
// field that names a record is read as a number, and the range starts at 3 + 4 = 7, where a dot
// spans 3 to 11.
XAxis LineChart::placeRecords() const {
    const double end = width() - AXIS_INSET;
    if (spacing_ == Spacing::Even) {
        const bool hasBars = std::ranges::any_of(
            series_, [](const LineChartAxis& series) { return series.type == LineChartAxis::Type::Bar; });
        return (hasBars ? XAxis::slots : XAxis::even)(int(data_.size()), FIRST_PLACE, end);
    }
    std::vector<double> values;
    values.reserve(data_.size());
    for (const ChartRecord& record : data_)
        values.push_back(toNumber(record.value(vAxisLabel_)));
    return XAxis::proportional(values, FIRST_VALUE, end);
}

QPointF LineChart::pointOf(int record, const LineChartAxis& series) const {
    return {double(xAxis_.places[record]), heightOf(valueOf(data_[record], series))};
}

QString LineChart::tipsOf(int record, const LineChartAxis& series) const {
    return data_[record].value(vAxisLabel_) + ':' + QString::number(valueOf(data_[record], series));
}

void LineChart::drawGrid() {
    for (const qint64 value : gridValues(maximum_))
        if (const double y = heightOf(value); value > 0)
            drawing_->drawLine({AXIS_INSET + 1, y}, {width() - AXIS_INSET, y}, GRID);
    drawing_->drawLine({AXIS_INSET, height()}, {width() - AXIS_INSET, height()}, AXIS);
    drawing_->drawLine({AXIS_INSET, 0}, {AXIS_INSET, height()}, AXIS);
}

// The top figure is added without the check, so it stays whatever it meets. A step's label stands
// on its grid line, and one that is kept counts as a text for the steps after it.
void LineChart::labelScale() {
    const double x = SCALE_LABEL_X - PlotText::MARGIN;
    labels_->add<PlotText>(maximum_, LABEL).setX(x);
    for (const qint64 value : gridValues(maximum_)) {
        auto& label = labels_->add<PlotText>(value, LABEL);
        label.setPosition(x, heightOf(value) - label.height());
        // The neighbouring steps tell what this one is; nothing else tells what it would hide.
        if (coversDotOrText(label))
            label.dispose();
    }
}

// The label is tested 1 smaller on each side, which lets a slight overlap pass: one from 4 to 20
// counts as 5 to 19. It is a child of the layer itself and has to be left out, or it would always
// cover itself.
bool LineChart::coversDotOrText(const DisplayObject& label) const {
    const QRectF area = label.bounds() - QMarginsF(1, 1, 1, 1);
    const auto isCovered = [&](const DisplayObject* other) {
        return other != &label && other->bounds().intersects(area);
    };
    return std::ranges::any_of(dots_, isCovered) || std::ranges::any_of(labels_->childObjects(), isCovered);
}

void LineChart::drawXLabels() {
    const int count = int(data_.size());
    const int interval = labelInterval(count);
    for (int i = 0; i < count; i += interval) {
        const double x = xAxis_.places[i];
        auto& label = labels_->add<TextField>(data_[i].value(vAxisLabel_), LABEL);
        // Neighbouring labels take turns on two rows: with an interval of 3, records 0, 3 and 6 go
        // to rows 0, 1 and 0.
        const int row = i / interval % 2;
        label.setPosition(x - label.width() / 2, height() + row * label.height());
        keepInView(label);
        drawing_->drawLine({x, height() - 1}, {x, 0}, GRID);
    }
}

void LineChart::drawBars(const LineChartAxis& series) {
    for (int i = 0; i < std::ssize(data_); ++i) {
        const QPointF point = pointOf(i, series);
        auto [left, barWidth] = xAxis_.barAt(i, BAR_GAP);
        // By value a bar starts at its record's own place; only the width still comes from
        // barAt().
        if (spacing_ == Spacing::ByValue)
            left = point.x();
        // The top stays at the value and the foot stops short of the axis: with a height of 200
        // and a point at 150.5, 48.5 is cut to 48. A point at the very bottom gives -1, which
        // becomes 0.
        const double barHeight = std::max(std::trunc(height() - point.y() - 1), 0.0);
        marks_->add<Bar>(QRectF(left, point.y(), barWidth, barHeight), series.color, tipsOf(i, series));
    }
}

void LineChart::drawLine(const LineChartAxis& series) {
    const int count = int(data_.size());
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(pointOf(i, series));
        if (!series.needMark)
            continue;
        dots_.push_back(&marks_->add<CircleMark>(points.back(), series.color, tipsOf(i, series)));
        // Only the first and the last dot get a figure; a single record is both and gets one.
        if (i == 0 || i == count - 1)
            addValueText(i, series);
    }
    drawing_->drawPath(smoothCurve(points), Qt::NoBrush, {series.color, 1});
}

void LineChart::addValueText(int record, const LineChartAxis& series) {
    auto& text = labels_->add<PlotText>(valueOf(data_[record], series), VALUE_TEXT);
    // A dot at x 100 puts its text at 100 - 10 - 2 = 88. One at x 7 would give -3, so 6 is taken
    // instead and the text goes to 4, in line with the scale labels.
    text.setPosition(pointOf(record, series) + VALUE_TEXT_OFFSET);
    // At the left edge it steps aside for the y axis.
    text.setX(std::max(text.x(), SCALE_LABEL_X) - PlotText::MARGIN);
    keepInView(text);
}

// In a plot 300 wide, a text 20 wide may start anywhere from -3 to 300 + 12 - 20 = 292. For a text
// too wide to meet both limits, the left one wins.
void LineChart::keepInView(DisplayObject& text) const {
    text.setX(std::max(-LEFT_OVERHANG, std::min(text.x(), width() + RIGHT_OVERHANG - text.width())));
}

void LineChart::answerTap(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !isNear(touch))
        return;
    tips_->hide();
    // The rest of a double tap that came down on another dot than its first reaches the dots' layer alone.
    const bool isOnDots = touch.target == marks_ && !dots_.empty();
    if (!touch.target || (touch.target->parentObject() != marks_ && !isOnDots))
        return;
    // From here on the target is a bar, a dot, or the marks layer with at least one dot in it.
    DisplayObject* mark = touch.target;
    // The reaches of crowded dots overlap, and the frontmost need not be the one that was meant.
    if (isOnDots || dynamic_cast<CircleMark*>(mark))
        mark = dotNearest(mapFromItem(&stage().gpuRoot(), touch.start));
    // Bars and dots both derive from ITips, so the cast by reference does not throw.
    tips_->showAbove(mark->position(), dynamic_cast<ITips&>(*mark).tips, width());
}

// Needs at least one dot. With dots at 100 and 110, whose reaches of 12 overlap, a touch at 104
// takes the first, 4 away against 6. On a tie the dot added first wins.
CircleMark* LineChart::dotNearest(QPointF place) const {
    return *std::min_element(dots_.begin(), dots_.end(), [place](const CircleMark* a, const CircleMark* b) {
        return QLineF(place, a->position()).length() < QLineF(place, b->position()).length();
    });
}

} // namespace tendrel
