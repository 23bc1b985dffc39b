#include "platform/display/TextFormat.h"

#include "platform/display/Key.h"

#include <QFontDatabase>
#include <QHash>

namespace tendrel {
namespace {

constexpr auto DEFAULT_FAMILY = "Noto Sans CJK SC";

/// The system's answer is remembered, since it takes longer than laying a text out.
bool isInstalled(const QString& family) {
    static QHash<QString, bool> answers;
    if (!answers.contains(family))
        answers[family] = QFontDatabase::hasFamily(family);
    return answers[family];
}

} // namespace

QFont TextFormat::deviceFont() const {
    QFont result(!font.isEmpty() && isInstalled(font) ? font : DEFAULT_FAMILY);
    result.setPixelSize(std::max(1, qRound(size)));
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    // Text is measured in points and painted at the screen's density, so its measures must scale evenly.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

Key& operator<<(Key& key, const TextFormat& format) {
    return key << format.font << format.size << format.color << format.bold << format.italic << format.underline
               << format.align << format.wordWrap << format.maxLines << format.leading;
}

Key& operator<<(Key& key, const TextSpan& span) {
    return key << span.text << span.color;
}

} // namespace tendrel
