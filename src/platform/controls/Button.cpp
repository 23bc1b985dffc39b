/*
 * Shows a label or an icon in a look that follows the button's state, and emits `triggered` on a
 * tap. Changes of state set a field and invalidate; draw() then takes everything from look() and
 * icon(). Changes of content go through measure() first, as they can alter the size. ToggleButton
 * brings in its selection by overriding look() and icon().
 */
#include "platform/controls/Button.h"

#include "platform/display/Stage.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

/// How a button without a skin shows that it is pressed, and an icon that it is disabled.
constexpr double DIMMED = 0.6;
constexpr double OUTLINE = 1;

} // namespace

Button::Button(const QString& label, const QString& style) : Button(label, Theme::current().button(style)) {}

Button::Button(const QString& label, ButtonStyle style) : style_(std::move(style)) {
    // Overrides the style's own alignment, because draw() stretches the label over the whole
    // button.
    style_.label.align = Qt::AlignCenter;
    label_ = &add<Label>(label, style_.label);
    measure();
    catchTouches();
    const auto tapped = [this] {
        if (disabled_)
            return;
        // The second tap of a double tap would act again, as a change sent twice, before a person could see the first.
        stage().letSettle(*this);
        triggered.emit();
    };
    onTap(*this, TapRule::Inside, tapped, [this](bool pressed) {
        pressed_ = pressed;
        invalidate();
    });
}

Button::Button(Texture icon) : Button({}, Theme::PLAIN) {
    setIcon(std::move(icon));
}

void Button::setLabel(const QString& label) {
    label_->setText(label);
    measure();
}

void Button::setIcon(Texture icon) {
    icon_ = std::move(icon);
    measure();
}

void Button::setDisabled(bool disabled) {
    disabled_ = disabled;
    invalidate();
}

const ButtonStyle::Look& Button::look() const {
    // Disabled outranks pressed, so a button that is disabled under the finger stops looking
    // pressed.
    return disabled_ ? style_.disabled : pressed_ ? style_.down : style_.up;
}

void Button::measure() {
    // draw() has set the label to the button's width, so its own width must be restored before it
    // is measured. With a padding of 10, a label stretched to 100 would otherwise ask for 120,
    // then 140, and the button would never shrink.
    label_->resetWidth();
    setImplicitSize(std::max({label_->width() + 2 * style_.padding, icon_.width(), style_.minWidth}),
                    std::max(style_.height, icon_.height()));
    invalidate();
}

void Button::draw() {
    const ButtonStyle::Look& now = look();
    const QRectF box({}, size());
    skin_->clear();
    // The box is drawn in by half the outline's thickness, 0.5 on each side, to keep the stroke
    // within the button. A look with neither outline nor fill leaves the skin empty.
    if (now.outline.alpha() > 0)
        skin_->drawRoundRect(box - (QMarginsF() + OUTLINE / 2), style_.radius, now.fill, {now.outline, OUTLINE});
    else if (now.fill.alpha() > 0)
        skin_->drawRoundRect(box, style_.radius, now.fill);

    // A look with a fill shows the press through its `down` colours; one without has only the
    // dimming. When disabled, the picture is dimmed but the label is not, as its colour comes from
    // the look.
    const bool dimsOnPress = pressed_ && !disabled_ && now.fill.alpha() == 0;
    picture_->setTexture(icon());
    picture_->centerAt(width() / 2, height() / 2);
    picture_->setAlpha(disabled_ || dimsOnPress ? DIMMED : 1);
    label_->setSize(size());
    label_->setColor(now.text);
    label_->setAlpha(dimsOnPress ? DIMMED : 1);
}

void ToggleButton::setSelected(bool selected) {
    selected_ = selected;
    invalidate();
}

void ToggleButton::setSelectedIcon(Texture icon) {
    selectedIcon_ = std::move(icon);
    invalidate();
}

const ButtonStyle::Look& ToggleButton::look() const {
    if (!selected_)
        return Button::look();
    // A selected button has no separate pressed look, so a press shows only through the dimming in
    // draw(), and only if the look has no fill.
    return isDisabled() ? style().disabledAndSelected : style().selected;
}

} // namespace tendrel
