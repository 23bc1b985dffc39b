#pragma once

#include "platform/display/DisplayObject.h"

namespace tendrel {

/// A container that draws nothing itself; the base of views made of other objects.
class Sprite : public DisplayObject {};

} // namespace tendrel
