#pragma once

#include "platform/display/DisplayObject.h"

#include <QColor>

namespace tendrel {

/// A rectangle of one colour. It needs no texture, so it may be of any size.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, const QColor& color);

    const QColor& color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter& painter) const override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QColor color_;
};

} // namespace tendrel
