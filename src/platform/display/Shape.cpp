#include "platform/display/Shape.h"

#include "platform/display/Key.h"

#include <QDataStream>
#include <QPainter>

namespace tendrel {

Shape& Shape::drawPath(const QPainterPath& path, const QBrush& fill, const Stroke& stroke) {
    if (path.isEmpty())
        return *this;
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
    return drawPath(path, fill, stroke);
}

Shape& Shape::drawCircle(QPointF center, double radius, const QBrush& fill, const Stroke& stroke) {
    QPainterPath path;
    path.addEllipse(center, radius, radius);
    return drawPath(path, fill, stroke);
}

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

QByteArray Shape::paintKey() const {
    QByteArray key;
    Key out(key);
    out << figures_.size();
    for (const auto& [path, fill, stroke] : figures_) {
        if (fill.style() == Qt::TexturePattern)
            return {};
        out << path.elementCount() << path.fillRule();
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            out << element.type << element.x << element.y;
        }
        out << fill.style() << fill.color() << fill.transform() << stroke.color << stroke.width << stroke.cap
            << stroke.style;
        if (fill.gradient()) {
            QByteArray gradient;
            QDataStream stops(&gradient, QIODevice::WriteOnly);
            stops << fill;
            out << gradient;
        }
    }
    return key;
}

void Shape::paint(QPainter& painter) const {
    for (const auto& [path, fill, stroke] : figures_) {
        painter.fillPath(path, fill);
        if (stroke.width > 0)
            painter.strokePath(path, QPen(stroke.color, stroke.width, stroke.style, stroke.cap, Qt::RoundJoin));
    }
}

} // namespace tendrel
