#pragma once

#include "platform/controls/Theme.h"
#include "platform/display/TextField.h"

namespace tendrel {

/// A text that lets touches through, in the theme's format unless it is given one.
class Label : public TextField {
public:
    explicit Label(const QString& text = {}, TextFormat format = Theme::current().label(Theme::LABEL))
        : TextField(text, std::move(format)) {
        setTouchable(false);
    }
};

} // namespace tendrel
