/*
 * Collects pictures as items and packs them into one texture. draw and addSheet append items,
 * compose gives each its place and copies its pixels, and the two descriptions then read those
 * places. The order is therefore fixed: add everything, compose once, describe. Areas are in
 * nominal pixels and become real ones, `detail_` to each nominal, only where pixels are drawn or
 * copied.
 */
#include "components/text/AtlasCanvas.h"

#include "platform/display/Bitmap.h"

#include <QPainter>
#include <QtMath>

namespace tendrel {
namespace {

XmlElement element(const QString& name, std::initializer_list<std::pair<QString, QVariant>> attributes) {
    XmlElement result{.name = name};
    for (const auto& [key, value] : attributes)
        result.attributes.emplace_back(key, value.toString());
    return result;
}

XmlElement withArea(XmlElement entry, const QRect& area) {
    for (const auto& [key, value] :
         {std::pair("x", area.x()), {"y", area.y()}, {"width", area.width()}, {"height", area.height()}})
        entry.attributes.emplace_back(key, QString::number(value));
    return entry;
}

/// Where the object stands in its parent, in whole pixels, before any room is made around it.
QPoint placeOf(const QRectF& bounds) {
    // Rounding down, not towards zero, keeps the left and top edges inside at negative positions
    // too: -2.5 becomes -3.
    return {qFloor(bounds.x()), qFloor(bounds.y())};
}

} // namespace

AtlasCanvas::AtlasCanvas(double detail, int margin, bool preserveColor)
    : detail_(detail), margin_(margin), preserveColor_(preserveColor) {}

// The margin is added first, and each filter then grows the result so far. Bounds at (3.4, -2) of
// 10.2 by 7 become 11 by 7 at (3, -2), and with a margin of 2, 15 by 11 at (1, -4). An empty
// object still gets one pixel, so that there is a picture to draw.
QRect AtlasCanvas::areaOf(const DisplayObject& object, const QRectF& bounds) const {
    QRect area(placeOf(bounds), QSize(qCeil(bounds.width()), qCeil(bounds.height())));
    area += QMargins() + margin_;
    for (const Filter& filter : object.filters)
        area = filter.grown(area);
    area.setSize(area.size().expandedTo({1, 1}));
    return area;
}

void AtlasCanvas::draw(DisplayObject& object, const QString& textureName, const QRectF& bounds, const QString& label,
                       const QRect& frame) {
    const QRect area = areaOf(object, bounds);
    const double alpha = object.alpha();
    // Without preserveColor_ the object is drawn at full alpha. Its own alpha is put back straight
    // after, as the object belongs to the caller.
    object.setAlpha(preserveColor_ ? alpha : 1);
    QImage graphic = drawToBitmap(object, area, detail_);
    object.setAlpha(alpha);
    for (const Filter& filter : object.filters)
        filter.apply(graphic);

    // Only the first item of a run carries the label: "run", "run", "jump" gives "run", none,
    // "jump". An empty label leaves lastLabel_ as it was, so "run" after a gap does not begin
    // again.
    const bool beginsLabel = !label.isEmpty() && std::exchange(lastLabel_, label) != label;
    // Without a frame, the negated place is stored with no size: bounds at (-20, -30) give (20,
    // 30). A frame is stored relative to the picture: one at (0, 0) with the picture at (10, 5)
    // gives (-10, -5).
    items_.push_back(
        {.graphic = std::move(graphic),
         .textureName = textureName,
         .frameName = beginsLabel ? label : QString(),
         .frame = frame.isEmpty() ? QRect(-placeOf(bounds), QSize(0, 0)) : frame.translated(-area.topLeft()),
         .area = area});
}

// A detail of 2 needs no room; 1.5 needs 2 / 1.5 rounded up, which is 2.
int AtlasCanvas::glyphRoom() const {
    if (std::abs(detail_ - std::round(detail_)) < 1e-6)
        return 0;
    // The cell may begin half a real pixel after the glyph and end half a real pixel before the room, and the ink may
    // reach into one more real pixel: two real pixels of room cover all three.
    return qCeil(2 / detail_);
}

// Only a sheet that is the very first item is remembered, for compose to hand back if nothing
// joins it.
void AtlasCanvas::addSheet(const Texture& sheet, const QString& textureName) {
    if (items_.empty())
        firstSheet_ = sheet;
    items_.push_back({.graphic = sheet.picture(), .textureName = textureName, .area = {{}, sheet.size().toSize()}});
}

// The layout comes before the shortcut, because the descriptions need the places even when the
// single sheet is returned uncopied. The shortcut also requires equal detail.
Texture AtlasCanvas::compose() {
    const QSize size = layOutInRows(items_).expandedTo({1, 1});
    if (items_.size() == 1 && firstSheet_ && firstSheet_.picture().devicePixelRatio() == detail_) {
        items_.front().graphic = {};
        return firstSheet_;
    }
    QImage canvas = transparentBitmap(size, detail_);

    // Real pixels are copied one for one: any scaling here would blur the glyphs.
    canvas.setDevicePixelRatio(1);
    QPainter painter(&canvas);
    // Source mode overwrites the canvas, alpha included, instead of blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (TextureItem& item : items_) {
        const QRect place = realRect(item.area, detail_);
        // Each picture is released once copied, so that memory falls as the canvas fills.
        painter.drawImage(place, std::exchange(item.graphic, {}), QRect({}, place.size()));
    }
    // The painter has to let go of the image before it is moved into the texture.
    painter.end();
    canvas.setDevicePixelRatio(detail_);
    return Texture(std::move(canvas));
}

XmlElement AtlasCanvas::atlasDescription() const {
    XmlElement atlas = element("TextureAtlas", {{"imagePath", "atlas.png"}});
    for (const TextureItem& item : items_) {
        XmlElement entry = element("SubTexture", {{"name", item.textureName},
                                                  {"frameX", item.frame.x()},
                                                  {"frameY", item.frame.y()},
                                                  {"frameWidth", item.frame.width()},
                                                  {"frameHeight", item.frame.height()}});
        if (!item.frameName.isEmpty())
            entry.attributes.emplace_back("frameLabel", item.frameName);
        atlas.children.push_back(withArea(std::move(entry), item.area));
    }
    return atlas;
}

// Each item's name is its character's code and serves as the id. A cell 22 wide with 2 of room and
// a charMarginX of 3 advances by 22 - 2 + 6 = 26.
XmlElement AtlasCanvas::fontDescription(const QString& face, double size, int charMarginX) const {
    XmlElement chars = element("chars", {{"count", int(items_.size())}});
    for (const TextureItem& item : items_) {
        chars.children.push_back(
            withArea(element("char", {{"id", item.textureName},
                                      {"page", 0},
                                      {"xoffset", 0},
                                      {"yoffset", 0},
                                      {"xadvance", item.area.width() - glyphRoom() + 2 * charMarginX}}),
                     item.area));
    }
    return {.name = "font",
            .children = {element("info", {{"face", face}, {"size", size}}),
                         element("common", {{"lineHeight", size}}),
                         {.name = "pages", .children = {element("page", {{"id", 0}, {"file", "texture.png"}})}},
                         chars}};
}

} // namespace tendrel
