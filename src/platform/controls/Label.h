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

    /// A disabled label is faint.
    void setDisabled(bool disabled) {
        const QColor own = enabledColor_.value_or(format().color);
        enabledColor_ = disabled ? std::optional(own) : std::nullopt;
        setColor(disabled ? Palette::FAINT_TEXT : own);
    }

private:
    std::optional<QColor> enabledColor_;
};

} // namespace tendrel
