/*
 * Lays out one study-log entry as four texts over a background picture, all taken from a shared
 * bitmap font. buildFont draws the characters and the background into that font, and each row then
 * looks them up, so the font has to exist before a row is constructed. Sizes are in pixels and get
 * halved on display, while positions are in points.
 */
#include "app/screens/reports/tasklog/LogDetailListItem.h"

#include "components/text/BitmapFontUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/io/Dates.h"

namespace tendrel {
namespace {

constexpr auto CHARACTERS = "@.:-/()0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz对错总时长";
constexpr auto BACKGROUND = "bg";
constexpr double LEFT = 10;
constexpr double RIGHT = 170;

// In pixels, two to the point.
constexpr double LEFT_WIDTH = 300;
constexpr double RIGHT_WIDTH = 290;
constexpr double LARGE = 32;
constexpr double SMALL = 25;

QString timeOfDay(const QString& moment) {
    // The fixed offsets need the full length: "20240305-081530" becomes "08:15:30". A moment of
    // another length gives an empty text, so the row shows just the dash on that side.
    if (moment.size() != QLatin1String(WIRE_DATE_TIME).size())
        return {};
    return moment.mid(9, 2) + ':' + moment.mid(11, 2) + ':' + moment.mid(13, 2);
}

} // namespace

void LogDetailListItem::buildFont() {
    Quad background(640, 120, QColor(0xEEEEEE));
    background.setName(BACKGROUND);
    BitmapFontUtils::init(CHARACTERS, {&background}, {.size = 35, .color = Qt::black});
}

LogDetailListItem::LogDetailListItem(const UserLoginInfDetailVO& entry) {
    add<Image>(BitmapFontUtils::getTexture(DynamicAtlas::textureName(BACKGROUND)), HALF_SCALE);
    const auto result = QString("对/错/总: %1/%2/%3").arg(entry.numRigth).arg(entry.numWrong).arg(entry.numTotal);
    addText(entry.rrl, LARGE, {LEFT, 5}, LEFT_WIDTH);
    addText(result, LARGE, {RIGHT, 5}, RIGHT_WIDTH);
    addText(timeOfDay(entry.startT) + '-' + timeOfDay(entry.endT), SMALL, {LEFT, 35}, LEFT_WIDTH);
    addText("总时长(s):" + QString::number(entry.learnT), SMALL, {RIGHT, 35}, RIGHT_WIDTH);
}

void LogDetailListItem::addText(const QString& text, double size, QPointF place, double width) {
    // Up to the given width, the max cancels the division and the scale is HALF_SCALE. A label of
    // 400 pixels in a width of 300 gets three quarters of that.
    auto& label = add(BitmapFontUtils::getLabel(text, size));
    // A long text shrinks, since a cut would drop its last figure.
    label.setScale(HALF_SCALE * width / std::max(label.width(), width));
    label.setPosition(place);
}

} // namespace tendrel
