/*
 * Builds a font from a texture and its XML description, and hands out glyphs and their pictures.
 * The constructor cuts one texture region per character, and `picture` scales and tints a glyph on
 * first use and keeps the result. Fonts are shared through a registry under their face name.
 */
#include "platform/display/BitmapFont.h"

#include "platform/display/Bitmap.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/Numbers.h"

namespace tendrel {
namespace {

std::map<QString, std::shared_ptr<const BitmapFont>> registry;
quint64 made = 0;

} // namespace

BitmapFont::BitmapFont(const Texture& texture, const XmlElement& description, TextFormat source)
    : serial_(++made), source_(std::move(source)) {
    if (const XmlElement* info = description.child("info")) {
        face_ = info->attribute("face");
        // A size below 1 counts as 1.
        size_ = std::max(1.0, toNumber(info->attribute("size")));
    }
    for (const XmlElement& list : description.childrenNamed("chars")) {
        for (const XmlElement& entry : list.children) {
            const auto number = [&](const char* key) { return toNumber(entry.attribute(key)); };
            // When an id occurs twice, the later entry wins.
            glyphs_[toInt(entry.attribute("id"))] = {.texture = texture.region(TextureAtlas::rectangleOf(entry)),
                                                     .offset = {number("xoffset"), number("yoffset")},
                                                     .advance = number("xadvance")};
        }
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

bool BitmapFont::covers(const QString& text) const {
    // Whole code points are compared, so a character outside the basic plane is looked up once,
    // not as two surrogates. Empty text is covered.
    const auto characters = text.toStdU32String();
    return std::all_of(characters.begin(), characters.end(), [this](char32_t each) { return glyph(each); });
}

const QImage& BitmapFont::picture(const Glyph& glyph, QSize pixels, const QColor& tint) const {
    // The glyph's address is part of the key, so pass the glyph that `glyph` returned, not a copy.
    QImage& picture = pictures_[{&glyph, pixels.width(), pixels.height(), tint.rgba64()}];
    if (picture.isNull()) {
        picture = glyph.texture.toBitmap();
        picture.setDevicePixelRatio(1);
        // An empty size leaves the glyph at the texture's own size.
        if (!pixels.isEmpty())
            picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        tendrel::tint(picture, tint);
    }
    return picture;
}

void BitmapFont::registerFont(std::shared_ptr<const BitmapFont> font) {
    const QString id = font->face();
    // A font with the same face is replaced, but lives on for those who still hold it.
    registry[id] = std::move(font);
}

void BitmapFont::unregisterFont(const QString& id) {
    registry.erase(id);
}

std::shared_ptr<const BitmapFont> BitmapFont::find(const QString& id) {
    const auto found = registry.find(id);
    return found == registry.end() ? nullptr : found->second;
}

} // namespace tendrel
