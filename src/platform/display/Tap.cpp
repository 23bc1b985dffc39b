/*
 * Turns the touches an object hears into taps and a pressed look: `onTap` judges each event by
 * `holds` and remembers between events, in its own subscription, whether the gesture is spoiled
 * and whether the look is on.
 */
#include "platform/display/Tap.h"

#include "platform/display/Stage.h"

namespace tendrel {
namespace {

constexpr double STEADY_SLACK = 8;
constexpr double NEAR_SLACK = 10;
/// Points come from pixels, so a distance that is whole on paper may be off by a hair.
constexpr double ROUNDING_SLACK = 1e-6;

bool holds(TapRule rule, const DisplayObject& object, const Touch& touch) {
    switch (rule) {
    case TapRule::Steady:
        return std::abs(touch.offset().y()) <= STEADY_SLACK + ROUNDING_SLACK;
    case TapRule::Near:
        return isNear(touch);
    case TapRule::Inside:
        return object.stageBounds().contains(touch.position) ||
               object.contains(object.mapFromItem(&stage().gpuRoot(), touch.position));
    }
    return false;
}

} // namespace

bool isNear(const Touch& touch) {
    const QPointF offset = touch.offset();
    // The hair is taken off here but added under the steady rule, so a move of exactly 10 points
    // is too far here, while exactly 8 still counts there.
    return std::max(std::abs(offset.x()), std::abs(offset.y())) < NEAR_SLACK - ROUNDING_SLACK;
}

Subscription onTap(DisplayObject& object, TapRule rule, Callback tapped, std::function<void(bool)> pressed) {
    return object.touched.connect(object, [=, &object, isDrag = false, isPressed = false](const Touch& touch) mutable {
        const bool counts = touch.phase != TouchPhase::Cancelled && holds(rule, object, touch);
        // Only the steady rule never forgives.
        isDrag = !counts || (isDrag && rule == TapRule::Steady && touch.phase != TouchPhase::Began);

        const bool looksPressed = !isDrag && touch.phase != TouchPhase::Ended;
        // The new look is stored before the call, and at the end of a tap `pressed(false)` comes
        // before `tapped`.
        if (std::exchange(isPressed, looksPressed) != looksPressed && pressed)
            pressed(looksPressed);
        if (!isDrag && touch.phase == TouchPhase::Ended)
            tapped();
    });
}

} // namespace tendrel
