/*
 * Builds a box around a word, sized to its text, which fades out and then disposes of itself.
 * placeBy() sets it beside a field, after gathering from the stage's roots the bounds of the
 * visible objects that markAsHeading() has marked.
 */
#include "platform/controls/FieldHint.h"

#include "platform/controls/PopUp.h"
#include "platform/controls/Theme.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace tendrel {
namespace {

/// Long enough to read a dozen characters twice.
constexpr Duration SHOWN = 2500ms;
constexpr Duration FADE = 400ms;
constexpr double GAP = 4;
constexpr double EDGE = 8;

constexpr auto HEADING = "heading";

/// What the headings that are shown cover.
void addHeadings(const DisplayObject& object, std::vector<QRectF>& headings) {
    // A hidden object hides its children too, so the whole branch is skipped.
    if (!object.isVisible())
        return;
    if (object.property(HEADING).toBool())
        headings.push_back(object.stageBounds());
    for (const DisplayObject* child : object.childObjects())
        addHeadings(*child, headings);
}

} // namespace

FieldHint::FieldHint(const QString& word) : box_(add<Shape>()), label_(add<TextField>(word, NoteLook::text())) {
    setTouchable(false);
    setZ(PopUp::Z + 1);
    label_.setPosition(NoteLook::PADDING.left(), NoteLook::PADDING.top());
    // The text is measured at the greatest width first, and the field then shrinks to it. Rounding
    // up keeps the text from being cut short: 61.2 becomes 62.
    label_.setWidth(NoteLook::MAX_TEXT_WIDTH);
    label_.setWidth(std::ceil(label_.textSize().width()));
    label_.setHeight(std::ceil(label_.textSize().height()));
    setSize(label_.size().grownBy(NoteLook::PADDING));
    NoteLook::drawBox(box_, size());
    tweenTo(*this, {.alpha = 0}, {.duration = FADE, .delay = SHOWN, .ease = QEasingCurve::InQuad},
            [this] { dispose(); });
}

void FieldHint::placeBy(const DisplayObject& field) {
    const QRectF bounds = field.stageBounds();
    // Centred on the field but kept 8 from the stage's sides: a hint 60 wide over a centre at 20
    // would start at -10, and starts at 8. The clamp needs a hint no wider than the stage less
    // both edges.
    const double x = std::clamp(bounds.center().x() - width() / 2, EDGE, Stage::WIDTH - EDGE - width());
    std::vector<QRectF> headings;
    for (const Sprite* root : {&stage().gpuRoot(), &stage().classicRoot(), &stage().overlay()})
        addHeadings(*root, headings);
    const auto fits = [&](double top) {
        const QRectF place(x, top, width(), height());
        return top >= 0 && place.bottom() <= stage().size().height() &&
               std::ranges::none_of(headings, [&](const QRectF& heading) { return heading.intersects(place); });
    };
    const double above = bounds.top() - GAP - height();
    const double below = bounds.bottom() + GAP;
    // Above wins if it fits. Below is taken if it fits, or if above would leave the screen: a
    // field at 30 and a hint 40 high give -14. Otherwise the hint goes above, even over a heading.
    const double top = fits(above) ? above : fits(below) || above < 0 ? below : above;
    setPosition(std::floor(x), std::floor(top));
}

void markAsHeading(DisplayObject& object) {
    object.setProperty(HEADING, true);
}

} // namespace tendrel
