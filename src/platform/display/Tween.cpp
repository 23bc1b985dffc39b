/*
 * Animates an object's position, opacity, scale and rotation by handing the runtime a step
 * function that keeps its own starting values between calls.
 */
#include "platform/display/Tween.h"

#include "platform/runtime/Runtime.h"

namespace tendrel {

Subscription tweenTo(DisplayObject& object, const TweenTarget& target, TweenTiming timing, Callback done) {
    // An empty from.x marks that no step has run yet. The first step fills all five values
    // together, so move may read any of them.
    const auto step = [&object, target, from = TweenTarget()](double progress) mutable {
        // Read at the first step: during a delay, another tween may still be moving the object.
        if (!from.x)
            from = {object.x(), object.y(), object.alpha(), object.scale(), object.rotation()};
        // A property that the target leaves out is not set at all. At progress 0.25, going from
        // 100 to 200 sets 125.
        const auto move = [&](std::optional<double> TweenTarget::*value, void (QQuickItem::*set)(qreal)) {
            if (target.*value)
                (object.*set)(std::lerp(*(from.*value), *(target.*value), progress));
        };
        move(&TweenTarget::x, &QQuickItem::setX);
        move(&TweenTarget::y, &QQuickItem::setY);
        move(&TweenTarget::alpha, &QQuickItem::setOpacity);
        move(&TweenTarget::scale, &QQuickItem::setScale);
        move(&TweenTarget::rotation, &QQuickItem::setRotation);
    };
    return runtime().tween(object, timing, step, std::move(done));
}

} // namespace tendrel
