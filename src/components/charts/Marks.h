#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Shape.h"

namespace tendrel {

/// A mark of a chart that has something to say in a tooltip.
struct ITips {
    QString tips;
};

/// A value as a filled rectangle. Its position is its top left corner.
class Bar final : public Quad, public ITips {
public:
    Bar(const QRectF& area, const QColor& color, const QString& text)
        : Quad(area.width(), area.height(), color), ITips{text} {
        setPosition(area.topLeft());
    }
};

/// A value as a dot, which a finger may miss by a little. Its position is its centre.
class CircleMark final : public Shape, public ITips {
public:
    static constexpr double RADIUS = 4;

    CircleMark(QPointF center, const QColor& color, const QString& text) : ITips{text} {
        drawCircle({}, RADIUS, color);
        setPosition(center);
    }

    bool contains(const QPointF& point) const override { return std::hypot(point.x(), point.y()) <= 3 * RADIUS; }
};

} // namespace tendrel
