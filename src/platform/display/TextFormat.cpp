#include "platform/display/TextFormat.h"

#include <QFontDatabase>

namespace tendrel {
namespace {

constexpr auto DEFAULT_FAMILY = "Noto Sans CJK SC";

} // namespace

QFont TextFormat::deviceFont() const {
    QFont result(!font.isEmpty() && QFontDatabase::hasFamily(font) ? font : DEFAULT_FAMILY);
    result.setPixelSize(std::max(1, qRound(size)));
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    // Text is measured in points and painted at the screen's density, so its measures must scale evenly.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

} // namespace tendrel
