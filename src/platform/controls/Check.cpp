/*
 * Handles check boxes and radio buttons, and moves the selection within a group of radios. Toggle
 * keeps the state, the touches and the label, and leaves the shape of the mark to drawMark(). A
 * tap that changes the state emits `toggled`, from which a ToggleGroup learns which radio to
 * deselect. setSelected() emits nothing, so the group's own calls do not come back to it.
 */
#include "platform/controls/Check.h"

#include "platform/display/Tap.h"

namespace tendrel {
namespace {

/// The square that takes the finger, and the mark in its middle.
constexpr double CELL_SIZE = 30;
constexpr double MARK_SIZE = 21;
constexpr double OUTLINE = 1.5;

} // namespace

Toggle::Toggle(const QString& label) : label_(&add<Label>(label)) {
    setImplicitSize(CELL_SIZE + label_->width(), CELL_SIZE);
    catchTouches();
    onTap(
        *this, TapRule::Inside, [this] { tap(); },
        [this](bool pressed) {
            pressed_ = pressed;
            invalidate();
        });
}

void Toggle::setSelected(bool selected) {
    selected_ = selected;
    invalidate();
}

void Toggle::setDisabled(bool disabled) {
    disabled_ = disabled;
    invalidate();
}

void Toggle::tap() {
    // Ends before `toggled` when the tap would leave the selection as it is, so receivers hear of
    // changes only.
    if (disabled_ || selectionAfterTap() == selected_)
        return;
    setSelected(!selected_);
    toggled.emit(selected_);
}

void Toggle::draw() {
    using namespace Palette;
    const QColor on = disabled_ ? LINE : pressed_ ? ACCENT_PRESSED : ACCENT;
    const QColor off = disabled_ ? BACKDROP : pressed_ ? ACCENT_TINT : SURFACE;
    // A selected box has its outline in the colour of its fill and looks solid. An empty one that
    // is enabled needs the grey to stand out.
    const QColor outline = selected_ || disabled_ ? on : FAINT_TEXT;
    // The mark is (30 - 21) / 2 = 4.5 from the left, and centred in the actual height, which need
    // not be that of the cell.
    const QRectF box((CELL_SIZE - MARK_SIZE) / 2, (height() - MARK_SIZE) / 2, MARK_SIZE, MARK_SIZE);
    drawMark(mark_->clear(), box, selected_ ? on : off, {outline, OUTLINE});

    label_->setColor(disabled_ ? FAINT_TEXT : TEXT);
    label_->setPosition(CELL_SIZE, (height() - label_->height()) / 2);
}

void Check::drawMark(Shape& mark, const QRectF& box, const QColor& fill, const Stroke& outline) const {
    mark.drawRoundRect(box, 5, fill, outline);
    if (!isSelected())
        return;
    // The tick's two strokes meet at this point, 1.5 left of the centre and 4 below it. One rises
    // 3.7 to the upper left, the other 7.6 to the upper right, and the round caps close the joint.
    const QPointF corner = box.center() + QPointF(-1.5, 4);
    const Stroke tick{Palette::SURFACE, 2.2, Qt::RoundCap};
    mark.drawLine(corner + QPointF(-3.7, -3.7), corner, tick).drawLine(corner, corner + QPointF(7, -7.6), tick);
}

void Radio::drawMark(Shape& mark, const QRectF& box, const QColor& fill, const Stroke& outline) const {
    mark.drawCircle(box.center(), box.width() / 2, fill, outline);
    if (isSelected())
        mark.drawCircle(box.center(), 4.5, Palette::SURFACE);
}

Radio& ToggleGroup::add(Radio& radio) {
    const int index = int(radios_.size());
    radios_.emplace_back(&radio);
    // The index is the order of adding, and the handler below keeps it, so the order of the radios
    // must not change afterwards.
    radio.setSelected(index == selected_);
    radio.toggled.connect(*this, [this, index] { select(index); });
    return radio;
}

void ToggleGroup::select(int index) {
    // When 2 is tapped while 0 is selected, exchange() stores 2 and returns 0, and radio 0 is
    // cleared. The tapped radio has already selected itself before it emitted.
    if (Radio* previous = radios_[std::exchange(selected_, index)])
        previous->setSelected(false);
}

} // namespace tendrel
