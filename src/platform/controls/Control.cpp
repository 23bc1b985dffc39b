/*
 * Puts off building and drawing: invalidate() marks the control and asks for a polish, and that
 * polish, or a direct call, runs validate().
 */
#include "platform/controls/Control.h"

#include "platform/runtime/Runtime.h"

namespace tendrel {

void Control::validate() {
    if (isAlive() && !std::exchange(initialized_, true))
        initialize();
    // The flag falls before draw() runs, so an invalidate() made while drawing is not lost.
    if (isAlive() && std::exchange(invalid_, false))
        draw();
}

void Control::invalidate() {
    invalid_ = true;
    polish();
}

void Control::updatePolish() {
    runtime().guard([this] { validate(); });
}

void Control::geometryChange(const QRectF& now, const QRectF& before) {
    Sprite::geometryChange(now, before);
    if (now.size() != before.size())
        invalidate();
}

} // namespace tendrel
