#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// Where a tween takes an object; what is left out stays as it is.
struct TweenTarget {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> scale;
    std::optional<double> rotation;
};

/// Animates from the object's values after the delay. It ends with the object, or when the subscription is cancelled.
Subscription tweenTo(DisplayObject& object, const TweenTarget& target, TweenTiming timing, Callback done = {});

} // namespace tendrel
