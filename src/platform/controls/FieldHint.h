#pragma once

#include "platform/display/Sprite.h"

namespace tendrel {

class Shape;
class TextField;

/// A short word beside a field, in the look of the toasts, of what the field left out of what came into it. It stands
/// on the overlay, in front of whatever clips the field, and goes after a moment.
class FieldHint final : public Sprite {
public:
    explicit FieldHint(const QString& word);

    /// Just above the field, or just below it where that would cover a heading or leave the screen.
    void placeBy(const DisplayObject& field);

private:
    Shape& box_;
    TextField& label_;
};

/// Marks an object that heads what is shown, such as a page's title, as one that no field's word may cover. A header
/// marks itself.
void markAsHeading(DisplayObject& object);

} // namespace tendrel
