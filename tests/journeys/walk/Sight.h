#pragma once

#include "support/Parent.h"

namespace tendrel::walk {

/// The frontmost pop-up, or null.
DisplayObject* popUp(Parent& parent);

/// What listens for the finger and is not behind a pop-up, but for the buttons that end the app.
std::vector<DisplayObject*> targets(Parent& parent);

/// The part of the object that lies on the screen.
QRectF placeOf(const DisplayObject& object);

/// The first text or picture name in the object.
QString captionOf(const DisplayObject& object);

/// The name of the screen, with a digest of all that it shows: two runs that drift apart differ in it.
QString summary(Parent& parent);

} // namespace tendrel::walk
