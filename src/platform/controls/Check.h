#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/display/Shape.h"

namespace tendrel {

/// A mark that is on or off, with an optional label beside it.
class Toggle : public Control {
public:
    bool isSelected() const { return selected_; }
    /// Raises nothing, so a listener of `toggled` may undo the tap with it.
    void setSelected(bool selected);
    /// A disabled toggle looks so, and ignores taps.
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool disabled);

    /// A tap has changed the selection.
    Signal<bool> toggled;

protected:
    explicit Toggle(const QString& label);

    virtual bool selectionAfterTap() const = 0;
    virtual void drawMark(Shape& mark, const QRectF& box, const QColor& fill, const Stroke& outline) const = 0;

private:
    void draw() override;
    void tap();

    Shape* mark_ = &add<Shape>();
    Label* label_;
    bool selected_ = false;
    bool disabled_ = false;
    bool pressed_ = false;
};

/// A box that each tap ticks or clears.
class Check final : public Toggle {
public:
    explicit Check(const QString& label = {}) : Toggle(label) {}

private:
    bool selectionAfterTap() const override { return !isSelected(); }
    void drawMark(Shape& mark, const QRectF& box, const QColor& fill, const Stroke& outline) const override;
};

/// One of the choices of a `ToggleGroup`.
class Radio final : public Toggle {
public:
    explicit Radio(const QString& label) : Toggle(label) {}

private:
    bool selectionAfterTap() const override { return true; }
    void drawMark(Shape& mark, const QRectF& box, const QColor& fill, const Stroke& outline) const override;
};

/// Keeps exactly one of its radio buttons selected: at first the first.
class ToggleGroup final : public Owner {
public:
    Radio& add(Radio& radio);
    int selectedIndex() const { return selected_; }

private:
    void select(int index);

    std::vector<Watched<Radio>> radios_;
    int selected_ = 0;
};

} // namespace tendrel
