#pragma once

#include "platform/display/TextFormat.h"

#include <QMarginsF>

#include <map>

namespace tendrel {

namespace Palette {

inline constexpr QColor ACCENT{0xF9, 0x84, 0x5B};
inline constexpr QColor ACCENT_PRESSED{0xE5, 0x6C, 0x42};
inline constexpr QColor ACCENT_TINT{0xFF, 0xE9, 0xE1};
inline constexpr QColor BACKDROP{0xF6, 0xF6, 0xF6};
inline constexpr QColor SURFACE{0xFF, 0xFF, 0xFF};
inline constexpr QColor PRESSED{0xE9, 0xE6, 0xE4};
inline constexpr QColor LINE{0xE3, 0xDE, 0xDB};
inline constexpr QColor TEXT{0x3A, 0x3A, 0x3A};
inline constexpr QColor MUTED_TEXT{0x8D, 0x8D, 0x8D};
inline constexpr QColor FAINT_TEXT{0xB8, 0xB4, 0xB2};
inline constexpr QColor CLEAR{0, 0, 0, 0};

} // namespace Palette

class Shape;

/// The look of a short word over the screen: the app's toasts, and the word beside a field of what it left out.
namespace NoteLook {

inline constexpr QMarginsF PADDING{12, 7, 12, 7};
inline constexpr double MAX_TEXT_WIDTH = 264;

/// White, wrapped within `MAX_TEXT_WIDTH`.
TextFormat text();
/// A solid grey box with round corners, through which nothing of the screen shows.
void drawBox(Shape& box, const QSizeF& size);

} // namespace NoteLook

struct ButtonStyle {
    struct Look {
        QColor text = Palette::TEXT;
        QColor fill = Palette::CLEAR;
        QColor outline = Palette::CLEAR;
    };

    Look up;
    Look down = up;
    Look selected = up;
    Look disabled = {.text = Palette::FAINT_TEXT};
    Look disabledAndSelected = disabled;
    /// Its colour and alignment are not used.
    TextFormat label{.size = 16};
    double radius = 0;
    /// On each side of the label.
    double padding = 0;
    double minWidth = 0;
    double height = 40;
};

/// The named styles of the controls. A control takes its style when it is made.
class Theme {
public:
    static constexpr auto PRIMARY = "primary";
    static constexpr auto SECONDARY = "secondary";
    /// Its icon or its label alone.
    static constexpr auto PLAIN = "plain";
    static constexpr auto TAB = "tab";
    static constexpr auto LABEL = "label";
    static constexpr double GUTTER = 12;
    static constexpr double CONTROL_SIZE = 40;
    /// The least height of a row that a finger hits reliably.
    static constexpr double GRID_SIZE = 44;
    static constexpr double RADIUS = 8;

    Theme();

    static const Theme& current();
    static void install(Theme theme);

    /// A name that the theme lacks gives its default style.
    const ButtonStyle& button(const QString& name) const;
    const TextFormat& label(const QString& name) const;

protected:
    std::map<QString, ButtonStyle> buttons_;
    std::map<QString, TextFormat> labels_;
};

} // namespace tendrel
