/*
 * Cuts one texture into named regions as it is constructed, and answers lookups from the sorted
 * map built then. The description's children are read once, in document order, and no method
 * changes the map afterwards.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/io/Numbers.h"

namespace tendrel {
namespace {

int numberIn(const XmlElement& element, const char* key) {
    return toInt(element.attribute(key));
}

/// From the rectangle's corner. Without a width and a height there is none.
QRect frameOf(const XmlElement& element) {
    const QRect frame(numberIn(element, "frameX"), numberIn(element, "frameY"), numberIn(element, "frameWidth"),
                      numberIn(element, "frameHeight"));
    // A width or height of zero or less drops the corner too: a 0 by 0 frame at 5, 7 becomes the
    // null rectangle.
    return frame.isEmpty() ? QRect() : frame;
}

} // namespace

TextureAtlas::TextureAtlas(Texture texture, const XmlElement& description) : texture_(std::move(texture)) {
    for (const XmlElement& region : description.children) {
        const QString name = region.attribute("name");
        // Cut from the member, as the parameter has been moved from. emplace leaves an existing
        // key alone, so a later region of the same name changes nothing.
        regions_.emplace(name, texture_.region(rectangleOf(region), name, frameOf(region)));
    }
}

Texture TextureAtlas::getTexture(const QString& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(const QString& prefix) const {
    std::vector<Texture> textures;
    // Names that share a prefix are neighbours in the sorted map. With a1, b1, b2 and c1, the
    // prefix "b" starts at b1 and stops at c1.
    for (auto each = regions_.lower_bound(prefix); each != regions_.end() && each->first.startsWith(prefix); ++each)
        textures.push_back(each->second);
    return textures;
}

QRect TextureAtlas::rectangleOf(const XmlElement& element) {
    return {numberIn(element, "x"), numberIn(element, "y"), numberIn(element, "width"), numberIn(element, "height")};
}

} // namespace tendrel
