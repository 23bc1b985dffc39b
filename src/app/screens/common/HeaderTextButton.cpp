#include "app/screens/common/HeaderTextButton.h"

#include "platform/controls/Header.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

constexpr QSizeF SIZE{60, Header::DEFAULT_HEIGHT};
constexpr double PRESSED_ALPHA = 0.6;

} // namespace

HeaderTextButton::HeaderTextButton(const QString& text)
    : label_(
          add<Label>(text, TextFormat{.size = 18, .color = Palette::SURFACE, .bold = true, .align = Qt::AlignCenter})) {
    label_.setSize(SIZE);
    setHitArea({{}, SIZE});
    onTap(
        *this, TapRule::Near, [this] { triggered.emit(); },
        [this](bool pressed) { setAlpha(pressed ? PRESSED_ALPHA : 1); });
}

} // namespace tendrel
