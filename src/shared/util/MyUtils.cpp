/*
 * Holds independent helpers for file places, platform detection, pictures and rewards. Sounds, XML
 * files and FileRead all find their place through packagedPath, so a change there moves them
 * together. checkOS writes the shared Global::OS, and fixFileIssue may delete the file it is
 * given.
 */
#include "shared/util/MyUtils.h"

#include "platform/display/Shape.h"
#include "platform/io/FileStream.h"
#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"
#include "shared/util/FileRead.h"

#include <algorithm>
#include <array>

namespace tendrel::MyUtils {
namespace {

constexpr QSizeF PAD_SCREEN(1280, 752);

struct RewardStep {
    double lowestScore;
    double stars;
};

// Must stay sorted from the highest score down, because getRewardStar takes the first step that
// the score reaches: 85 gives 2.5, 84.9 gives 2.
constexpr std::array<RewardStep, 6> REWARD_STEPS{{{90, 3}, {85, 2.5}, {80, 2}, {60, 1.5}, {40, 1}, {10, 0.5}}};

} // namespace

void checkOS() {
    const QString system = runtime().operatingSystem();
    if (system.contains("Linux"))
        Global::OS = OSType::ANDROID;
    else if (system.contains("iPad") || system.contains("iPhone"))
        Global::OS = OSType::IOS;
    else
        Global::OS = OSType::WIN;
}

QString packagedPath(const QString& path) {
    return joinPath(Global::document(), Global::localPath + path);
}

QString installedPath(const QString& path) {
    return joinPath(runtime().directories().application, Global::localPath + path);
}

QUrl getSoundPath(const QString& fileName) {
    return QUrl::fromLocalFile(packagedPath("media/sounds/" + fileName));
}

std::optional<XmlElement> getXmlFile(const QString& fileName) {
    return XmlElement::parse(FileRead::getValue("media/" + fileName));
}

std::optional<QString> getFilePathSuffix(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // "a.tar.gz" gives "gz" and ".hidden" gives nothing, while "name." gives an empty suffix
    // rather than none.
    return dot > 0 ? std::optional(path.sliced(dot + 1)) : std::nullopt;
}

void fixFileIssue(const QString& path) {
    FileStream stream;
    if (!stream.open(path, FileMode::Read))
        return;
    const QByteArray start = stream.read(8);
    stream.close();
    // A file shorter than eight bytes is judged on what it has, so an empty one is removed too.
    if (start.count('\0') == start.size())
        removePath(path);
}

double getRewardStar(double score) {
    const auto step = std::ranges::find_if(REWARD_STEPS, [&](RewardStep each) { return score >= each.lowestScore; });
    // The end check comes before the step is read, as a score below 10 matches no step.
    return score > 100 || step == REWARD_STEPS.end() ? 0 : step->stars;
}

QImage scaleBitmapData(const QImage& bitmap, double scaleX, double scaleY) {
    // With premultiplied alpha, smooth scaling does not blend in the colour of transparent pixels.
    // Sizes are truncated: 5 pixels at 0.5 become 2.
    return bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(truncateToInt(bitmap.width() * scaleX), truncateToInt(bitmap.height() * scaleY), Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
}

void drawStageEmptyRec(Shape& graphics, const QRectF& hole, const QBrush& fill) {
    const double width = PAD_SCREEN.width();
    const double height = PAD_SCREEN.height();
    // The four parts meet without overlapping, so a translucent fill has no darker seams: the full
    // height left of the hole, the strip above it to the right edge, what remains on the right,
    // and the strip below.
    graphics.drawRect({0, 0, hole.left(), height}, fill)
        .drawRect({hole.left(), 0, width - hole.left(), hole.top()}, fill)
        .drawRect({hole.right(), hole.top(), width - hole.right(), height - hole.top()}, fill)
        .drawRect({hole.left(), hole.bottom(), hole.width(), height - hole.bottom()}, fill);
}

} // namespace tendrel::MyUtils
