/*
 * Holds the one theme from which button and label styles are read by name, and defines the look of
 * notes. The constructor fills in the default styles, which current returns until install assigns
 * another theme. That assignment goes into the same object, so a reference got from current
 * earlier shows the new theme too.
 */
#include "platform/controls/Theme.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace tendrel {
namespace {

Theme& installed() {
    static Theme theme;
    return theme;
}

} // namespace

Theme::Theme() {
    using namespace Palette;
    buttons_[PRIMARY] = {.up = {SURFACE, ACCENT},
                         .down = {SURFACE, ACCENT_PRESSED},
                         .disabled = {SURFACE, LINE},
                         .label = {.size = 16, .bold = true},
                         .radius = RADIUS,
                         .padding = GUTTER};
    buttons_[SECONDARY] = {.up = {ACCENT_PRESSED, SURFACE, ACCENT},
                           .down = {ACCENT_PRESSED, ACCENT_TINT, ACCENT},
                           .selected = {SURFACE, ACCENT},
                           .disabled = {FAINT_TEXT, SURFACE, LINE},
                           .radius = RADIUS,
                           .padding = GUTTER};
    buttons_[PLAIN] = {.up = {ACCENT_PRESSED}};
    // The only default style with colours for disabled and selected together, so that a disabled
    // tab bar can still show its current tab.
    buttons_[TAB] = {.up = {MUTED_TEXT, SURFACE},
                     .down = {TEXT, PRESSED},
                     .selected = {ACCENT_PRESSED, ACCENT_TINT},
                     .disabled = {FAINT_TEXT, SURFACE},
                     .disabledAndSelected = {FAINT_TEXT, PRESSED},
                     .label = {.size = 14},
                     .padding = 4};
    labels_[LABEL] = {.size = 15, .color = TEXT};
}

const Theme& Theme::current() {
    return installed();
}

void Theme::install(Theme theme) {
    installed() = std::move(theme);
}

const ButtonStyle& Theme::button(const QString& name) const {
    // An unknown name falls back to PRIMARY, so an installed theme needs that entry; label relies
    // on LABEL in the same way.
    return buttons_.at(buttons_.contains(name) ? name : PRIMARY);
}

const TextFormat& Theme::label(const QString& name) const {
    return labels_.at(labels_.contains(name) ? name : LABEL);
}

// The text intake tests refused characters against this font, so a change here can also alter
// which of them a hint quotes.
TextFormat NoteLook::text() {
    return {.size = 13, .color = Qt::white, .wordWrap = true};
}

void NoteLook::drawBox(Shape& box, const QSizeF& size) {
    constexpr double CORNER_RADIUS = 6;
    // Solid, so that no text beneath can be read through the word: the grey of a half-dark box over a white screen.
    constexpr QRgb FILL = 0x5C5C5C;
    box.clear().drawRoundRect({QPointF(), size}, CORNER_RADIUS, QColor(FILL));
}

} // namespace tendrel
