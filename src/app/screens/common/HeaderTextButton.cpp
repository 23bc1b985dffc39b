#include "app/screens/common/HeaderTextButton.h"

#include "platform/display/Stage.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

constexpr double PRESSED_ALPHA = 0.6;

} // namespace

HeaderTextButton::HeaderTextButton(const QString& text, const HeaderTextFrame& frame)
    : label_(
          add<Label>(text, TextFormat{.size = 18, .color = Palette::SURFACE, .bold = true, .align = Qt::AlignCenter})) {
    const QRectF field(QPointF(frame.margins.left(), frame.margins.top()), frame.field);
    setSize(field.marginsAdded(frame.margins).size());
    label_.setSize(field.size());
    label_.setPosition(field.topLeft());
    setHitArea(field);
    // As a button does, so that the rest of a double tap does not undo what the first opened.
    onTap(
        *this, TapRule::Near,
        [this] {
            stage().letSettle(*this);
            triggered.emit();
        },
        [this](bool pressed) { setAlpha(pressed ? PRESSED_ALPHA : 1); });
}

} // namespace tendrel
