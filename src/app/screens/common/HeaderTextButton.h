#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// A word to tap at one end of a header, such as "编辑".
class HeaderTextButton final : public Sprite {
public:
    explicit HeaderTextButton(const QString& text);

    void setText(const QString& text) { label_.setText(text); }

    Signal<> triggered;

private:
    Label& label_;
};

} // namespace tendrel
