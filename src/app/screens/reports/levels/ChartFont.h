#pragma once

#include "components/text/DynamicAtlas.h"
#include "platform/controls/Label.h"
#include "platform/display/BitmapFont.h"

/// The bitmap font of the level reports. Each builds its own, in place of the last.
namespace tendrel::ChartFont {

inline constexpr auto ID = "chartFont";

inline void build(const QString& characters, const QColor& color) {
    TextField field(characters, {.size = 24, .color = color});
    DynamicAtlas::bitmapFontFromTextField(field, 0, ID);
}

inline void release() {
    BitmapFont::unregisterFont(ID);
}

inline std::unique_ptr<Label> label(const QString& text, const QColor& tint = Qt::white) {
    return std::make_unique<Label>(text, TextFormat{.font = ID, .size = 12, .color = tint});
}

} // namespace tendrel::ChartFont
