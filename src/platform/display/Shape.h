#pragma once

#include "platform/display/DrawnObject.h"

#include <QBrush>
#include <QPainterPath>

#include <optional>

namespace tendrel {

/// An outline or a line, centred on its path. With width 0 there is none.
struct Stroke {
    QColor color;
    double width = 0;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenStyle style = Qt::SolidLine;
};

/// A vector drawing, sharp at any scale. It covers what was drawn into it, whatever its width and height say.
class Shape : public DrawnObject {
public:
    Shape& drawPath(const QPainterPath& path, const QBrush& fill, const Stroke& stroke = {});
    Shape& drawRect(const QRectF& rectangle, const QBrush& fill, const Stroke& stroke = {});
    Shape& drawRoundRect(const QRectF& rectangle, double radius, const QBrush& fill, const Stroke& stroke = {});
    Shape& drawCircle(QPointF center, double radius, const QBrush& fill, const Stroke& stroke = {});
    Shape& drawLine(QPointF from, QPointF to, const Stroke& stroke);
    Shape& clear();

    void paint(QPainter& painter) const override;
    QByteArray paintKey() const override;

protected:
    QRectF contentBounds() const override { return covered_; }
    Face face() const override;

private:
    struct Figure {
        QPainterPath path;
        QBrush fill;
        Stroke stroke;
        bool isRectangle = false;
    };

    /// Rectangles and straight lines across or down are drawn on whole pixels.
    static std::optional<QRectF> areaOf(const Figure& figure);
    /// Whether every column of pixels is the same, as in a rectangle that a colour or a gradient from top to bottom
    /// fills from one pixel's edge to another's.
    bool hasLikeColumns() const;

    std::vector<Figure> figures_;
    QRectF covered_;
};

} // namespace tendrel
