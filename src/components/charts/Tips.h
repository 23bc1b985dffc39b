#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace tendrel {

/// A chart's tooltip: a text on a pale box. It takes no touches.
class Tips final : public Sprite {
public:
    explicit Tips(double textSize = 14);

    /// `anchor` is in the parent's coordinates, whose plot starts at x 0.
    void showAbove(QPointF anchor, const QString& text, double plotWidth);
    void hide() { setVisible(false); }

private:
    void drawBox();

    Shape* box_ = &add<Shape>();
    TextField* text_;
};

} // namespace tendrel
