#include "platform/controls/Header.h"

#include "platform/controls/FieldHint.h"
#include "platform/display/Stage.h"

namespace tendrel {

Header::Header(double height, const QColor& color) : background_(&add<Quad>(Stage::WIDTH, height, color)) {
    setSize(background_->size());
    markAsHeading(*this);
    // The middle comes first, so that a wide title never covers a button.
    for (const Place place : {Place::Center, Place::Left, Place::Right})
        places_[int(place)] = &add<Sprite>();
}

void Header::draw() {
    background_->setSize(size());
    const auto& [left, center, right] = places_;
    left->centerAt(left->bounds().width() / 2, height() / 2);
    center->centerAt(width() / 2, height() / 2);
    right->centerAt(width() - right->bounds().width() / 2, height() / 2);
}

} // namespace tendrel
