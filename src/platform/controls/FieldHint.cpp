#include "platform/controls/FieldHint.h"

#include "platform/controls/PopUp.h"
#include "platform/controls/Theme.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

#include <cmath>

namespace tendrel {
namespace {

/// Long enough to read a dozen characters twice.
constexpr Duration SHOWN = 2500ms;
constexpr Duration FADE = 400ms;
constexpr double GAP = 4;
constexpr double EDGE = 8;

} // namespace

FieldHint::FieldHint(const QString& word) : box_(add<Shape>()), label_(add<TextField>(word, NoteLook::text())) {
    setTouchable(false);
    setZ(PopUp::Z + 1);
    label_.setPosition(NoteLook::PADDING.left(), NoteLook::PADDING.top());
    label_.setWidth(NoteLook::MAX_TEXT_WIDTH);
    label_.setWidth(std::ceil(label_.textSize().width()));
    label_.setHeight(std::ceil(label_.textSize().height()));
    setSize(label_.size().grownBy(NoteLook::PADDING));
    NoteLook::drawBox(box_, size());
    tweenTo(*this, {.alpha = 0}, {.duration = FADE, .delay = SHOWN, .ease = QEasingCurve::InQuad},
            [this] { dispose(); });
}

void FieldHint::placeBy(const QRectF& field) {
    const double roomAbove = field.top() - GAP - height();
    const double x = std::clamp(field.center().x() - width() / 2, EDGE, Stage::WIDTH - EDGE - width());
    setPosition(std::floor(x), std::floor(roomAbove >= 0 ? roomAbove : field.bottom() + GAP));
}

} // namespace tendrel
