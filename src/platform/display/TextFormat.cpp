#include "platform/display/TextFormat.h"

#include <QDataStream>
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

QDataStream& operator<<(QDataStream& out, const TextFormat& format) {
    return out << format.font << format.size << format.color << format.bold << format.italic << format.underline
               << int(format.align) << format.wordWrap << format.maxLines << format.leading;
}

QDataStream& operator<<(QDataStream& out, const TextSpan& span) {
    return out << span.text << span.color;
}

} // namespace tendrel
