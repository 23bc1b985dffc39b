/*
 * Records figures in a list, together with the area they cover, and replays them in order when
 * painted. The drawing calls all end in drawPath, which appends the figure and asks for an update.
 * When a single plain rectangle looks the same in every column, the face is a narrow strip
 * stretched to full width instead of a full picture. The key spells out the figures as bytes, so
 * that equal drawings get equal keys.
 */
#include "platform/display/Shape.h"

#include "platform/display/DevicePixels.h"
#include "platform/display/Key.h"

#include <QDataStream>
#include <QLinearGradient>
#include <QPainter>

namespace tendrel {

Shape& Shape::drawPath(const QPainterPath& path, const QBrush& fill, const Stroke& stroke) {
    if (path.isEmpty())
        return *this;
    // Half the stroke lies outside the path: a width of 4 around 0 to 10 covers -2 to 12.
    const double reach = stroke.width / 2;
    covered_ |= path.boundingRect().adjusted(-reach, -reach, reach, reach);
    figures_.push_back({path, fill, stroke});
    update();
    return *this;
}

Shape& Shape::drawRect(const QRectF& rectangle, const QBrush& fill, const Stroke& stroke) {
    return drawRoundRect(rectangle, 0, fill, stroke);
}

Shape& Shape::drawRoundRect(const QRectF& rectangle, double radius, const QBrush& fill, const Stroke& stroke) {
    QPainterPath path;
    path.addRoundedRect(rectangle, radius, radius);
    // An empty path adds no figure, and back() would then be an earlier figure or none at all. The
    // count tells the cases apart.
    const auto count = figures_.size();
    drawPath(path, fill, stroke);
    if (figures_.size() > count)
        figures_.back().isRectangle = radius == 0;
    return *this;
}

Shape& Shape::drawCircle(QPointF center, double radius, const QBrush& fill, const Stroke& stroke) {
    QPainterPath path;
    path.addEllipse(center, radius, radius);
    return drawPath(path, fill, stroke);
}

// Makes a path of exactly two elements, by which areaOf recognises a line.
Shape& Shape::drawLine(QPointF from, QPointF to, const Stroke& stroke) {
    QPainterPath path(from);
    path.lineTo(to);
    return drawPath(path, Qt::NoBrush, stroke);
}

Shape& Shape::clear() {
    figures_.clear();
    covered_ = {};
    update();
    return *this;
}

DrawnObject::Face Shape::face() const {
    if (!hasLikeColumns())
        return DrawnObject::face();
    // One column, stretched: a header's gradient would otherwise hold a picture as large as the header.
    const double column = 1 / faceDetail();
    // At a detail of 2 the strip is 0.5 units wide, one pixel. Only the right edge of its area is
    // moved afterwards, so the height keeps its full detail.
    Face strip = faceOf(QRectF(covered_.left(), covered_.top(), column, covered_.height()));
    strip.area.setRight(covered_.right());
    return strip;
}

bool Shape::hasLikeColumns() const {
    if (figures_.size() != 1)
        return false;
    const Figure& figure = figures_.front();
    const QBrush& fill = figure.fill;
    const auto* gradient =
        fill.style() == Qt::LinearGradientPattern ? static_cast<const QLinearGradient*>(fill.gradient()) : nullptr;
    // With equal x at both ends the colour depends on y alone. A brush transform could tilt the
    // gradient, and other coordinate modes measure differently, so both are turned down.
    const bool isVertical = gradient && gradient->coordinateMode() == QGradient::LogicalMode &&
                            gradient->start().x() == gradient->finalStop().x() && fill.transform().isIdentity();
    // An edge inside a pixel would make the outer column paler than the rest. At detail 2, x =
    // 10.5 is pixel 21 and passes; at detail 1 it does not. The tolerance absorbs rounding in the
    // multiplication.
    const auto isPixelEdge = [this](double x) {
        const double pixels = x * faceDetail();
        return std::abs(pixels - std::round(pixels)) < 1e-6;
    };
    return figure.isRectangle && figure.stroke.width == 0 && (fill.style() == Qt::SolidPattern || isVertical) &&
           isPixelEdge(covered_.left()) && isPixelEdge(covered_.right()) && covered_.width() * faceDetail() > 1;
}

QByteArray Shape::paintKey() const {
    QByteArray key;
    Key out(key);
    out << figures_.size();
    for (const auto& [path, fill, stroke, isRectangle] : figures_) {
        // The key would not tell one texture's image from another's, so such a drawing gets an
        // empty key.
        if (fill.style() == Qt::TexturePattern)
            return {};
        // The element count goes first, so that the points of one path cannot be mistaken for
        // those of the next.
        out << path.elementCount() << path.fillRule();
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            out << element.type << element.x << element.y;
        }
        out << fill.style() << fill.color() << fill.transform() << stroke.color << stroke.width << stroke.cap
            << stroke.style << isRectangle;
        // A gradient's stops are not in the brush's colour, so the whole brush is streamed as
        // well.
        if (fill.gradient()) {
            QByteArray gradient;
            QDataStream stops(&gradient, QIODevice::WriteOnly);
            stops << fill;
            out << gradient;
        }
    }
    return key;
}

/// A filled rectangle, or a straight line across or down, as the area that it covers; null for any other figure.
std::optional<QRectF> Shape::areaOf(const Figure& figure) {
    const Stroke& stroke = figure.stroke;
    if (figure.isRectangle && stroke.width == 0)
        return figure.path.boundingRect();
    const QPainterPath& path = figure.path;
    // A dashed line has gaps and round caps are curved, so neither fills a rectangle.
    if (path.elementCount() != 2 || stroke.width == 0 || stroke.style != Qt::SolidLine || stroke.cap == Qt::RoundCap)
        return std::nullopt;
    const QPointF from = path.elementAt(0);
    const QPointF to = path.elementAt(1);
    if (from.x() != to.x() && from.y() != to.y())
        return std::nullopt;
    // A line from (0, 5) to (10, 5) of width 2 covers 0 to 10 across and 4 to 6 down; square caps
    // make it -1 to 11 across.
    const double reach = stroke.width / 2;
    const double end = stroke.cap == Qt::SquareCap ? reach : 0;
    return from.y() == to.y() ? QRectF(QPointF(std::min(from.x(), to.x()) - end, from.y() - reach),
                                       QPointF(std::max(from.x(), to.x()) + end, from.y() + reach))
                              : QRectF(QPointF(from.x() - reach, std::min(from.y(), to.y()) - end),
                                       QPointF(from.x() + reach, std::max(from.y(), to.y()) + end));
}

void Shape::paint(QPainter& painter) const {
    for (const Figure& figure : figures_) {
        const QBrush paint = figure.isRectangle ? figure.fill : QBrush(figure.stroke.color);
        const auto area = paint.style() == Qt::SolidPattern ? areaOf(figure) : std::nullopt;
        if (area && fillOnDevicePixels(painter, *area, paint))
            continue;
        painter.fillPath(figure.path, figure.fill);
        // Width 0 means no stroke here, whereas a QPen of width 0 would draw a hairline.
        if (const Stroke& stroke = figure.stroke; stroke.width > 0)
            painter.strokePath(figure.path, QPen(stroke.color, stroke.width, stroke.style, stroke.cap, Qt::RoundJoin));
    }
}

} // namespace tendrel
