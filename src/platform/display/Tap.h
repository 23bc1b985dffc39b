#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// When a touch counts as a tap. Under none does it once a scroller has taken the finger.
enum class TapRule {
    Steady, ///< It never moved more than 8 points vertically: menu rows and child rows.
    Near,   ///< It ended less than 10 points from where it began, on both axes: text buttons, links and list rows.
    Inside, ///< It ended on the object: buttons.
};

/// Whether the finger is still where `TapRule::Near` wants it.
bool isNear(const Touch& touch);

/// Calls `tapped` for each tap on the object or on anything inside it, for as long as the object lives.
/// `pressed` hears when the pressed look goes on and off.
Subscription onTap(DisplayObject& object, TapRule rule, Callback tapped, std::function<void(bool)> pressed = {});

} // namespace tendrel
