#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"

namespace tendrel {

/// A label or an icon to tap. It is as large as they need, unless a size is set.
class Button : public Control {
public:
    explicit Button(const QString& label, const QString& style = Theme::PRIMARY);
    Button(const QString& label, ButtonStyle style);
    explicit Button(Texture icon);

    QString label() const { return label_->text(); }
    void setLabel(const QString& label);
    void setIcon(Texture icon);
    /// A disabled button looks so, and ignores taps.
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool disabled);

    Signal<> triggered;

protected:
    virtual const ButtonStyle::Look& look() const;
    virtual Texture icon() const { return icon_; }
    const ButtonStyle& style() const { return style_; }
    bool isPressed() const { return pressed_; }

    void draw() override;

private:
    void measure();

    ButtonStyle style_;
    Shape* skin_ = &add<Shape>();
    Image* picture_ = &add<Image>();
    Label* label_;
    Texture icon_;
    bool pressed_ = false;
    bool disabled_ = false;
};

/// A button with a selected look. What a tap does to the selection is up to its owner.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setSelectedIcon(Texture icon);

protected:
    const ButtonStyle::Look& look() const override;
    Texture icon() const override { return selected_ && selectedIcon_ ? selectedIcon_ : Button::icon(); }

private:
    Texture selectedIcon_;
    bool selected_ = false;
};

} // namespace tendrel
