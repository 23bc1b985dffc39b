#pragma once

#include "components/text/DynamicAtlas.h"
#include "platform/controls/Label.h"

namespace tendrel {

/// The font "dHei" and the pictures of the screen that is shown. Each screen builds its own, in place of the last.
class BitmapFontUtils final {
public:
    static constexpr auto FONT = "dHei";

    BitmapFontUtils() = delete;

    /// Builds the font from the distinct characters of `text`, which it returns, and packs the pictures beside it.
    static QString init(const QString& text, const Pictures& assets = {},
                        const TextFormat& format = {.font = "HeiTi", .size = 20},
                        const std::vector<Filter>& filters = {});
    static void dispose();
    static bool isInit();

    /// The colour tints the glyphs: white leaves them as they were drawn.
    static std::unique_ptr<Label> getLabel(const QString& text = {}, double size = 20, const QColor& tint = Qt::white,
                                           Qt::Alignment align = Qt::AlignLeft);
    /// A packed picture is found as its name + "_00000".
    static Texture getTexture(const QString& name);
};

/// Each character of the text once, in the order of first appearance.
QString distinctCharacters(const QString& text);

} // namespace tendrel
