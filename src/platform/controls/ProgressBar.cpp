/*
 * Limits the value as it is set, and draws the fill over the track.
 */
#include "platform/controls/ProgressBar.h"

#include "platform/controls/Theme.h"

namespace tendrel {

void ProgressBar::setValue(double value) {
    value_ = value > 0 ? std::min(value, 1.0) : 0;
    invalidate();
}

void ProgressBar::draw() {
    const double radius = height() / 2;
    skin_->clear().drawRoundRect({QPointF(), size()}, radius, Palette::SURFACE, {Palette::LINE, 1});
    // Never narrower than high, to keep its round ends: at 200 by 10, 0.01 fills 10, not 2.
    if (value_ > 0)
        skin_->drawRoundRect({0, 0, std::max(width() * value_, height()), height()}, radius, QColor(0xFD, 0xC3, 0xAE));
}

} // namespace tendrel
