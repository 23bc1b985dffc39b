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

    /// Just above the field, or just below it where the screen has no room above.
    void placeBy(const QRectF& field);

private:
    Shape& box_;
    TextField& label_;
};

} // namespace tendrel
