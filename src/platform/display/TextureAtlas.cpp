#include "platform/display/TextureAtlas.h"

#include "platform/io/Numbers.h"

namespace tendrel {

TextureAtlas::TextureAtlas(Texture texture, const XmlElement& description) : texture_(std::move(texture)) {
    for (const XmlElement& region : description.children) {
        const QString name = region.attribute("name");
        regions_.emplace(name, texture_.region(rectangleOf(region), name));
    }
}

Texture TextureAtlas::getTexture(const QString& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(const QString& prefix) const {
    std::vector<Texture> textures;
    for (auto each = regions_.lower_bound(prefix); each != regions_.end() && each->first.startsWith(prefix); ++each)
        textures.push_back(each->second);
    return textures;
}

QRect TextureAtlas::rectangleOf(const XmlElement& element) {
    const auto number = [&](const char* key) { return toInt(element.attribute(key)); };
    return {number("x"), number("y"), number("width"), number("height")};
}

} // namespace tendrel
