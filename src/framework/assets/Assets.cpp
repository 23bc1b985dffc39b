/*
 * Keeps loaded content in a store by key and builds textures, atlases and glyphs from it on first
 * request. What is built is cached until it is disposed of or everything is cleaned, so replacing
 * stored content does not change a texture already made from it. Lookups come in two kinds: those
 * through required() throw when content is missing or of the wrong kind, those through stored()
 * let the caller return nothing. Word sprites go through the whole chain, from main atlas to font
 * sheet to glyph.
 */
#include "framework/assets/Assets.h"

#include "framework/assets/AssetLibProxy.h"
#include "platform/display/Image.h"
#include "platform/display/Pictures.h"
#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Error.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr auto MAIN_TEXTURE = "AtlasTexture";
constexpr auto MAIN_XML = "AtlasXml";

/// A font whose glyphs lie in a region of the main atlas.
struct AtlasFont {
    const char* name;
    const char* region;
    // The store key of the XML that lists the font's glyphs, not a text to show.
    const char* description;
};

constexpr AtlasFont ATLAS_FONTS[] = {{"mycomic", "MyComic_0", "MyComic"}, {"HK", "VirOviRO_0", "VirOviRO"}};

/// Null when the store holds nothing of that kind under the key.
template <class Content>
const Content* stored(const QString& key) {
    // The result points into the store, so it holds only until the entry is replaced or the store
    // is cleaned.
    const auto found = Assets::store.find(key);
    return found == Assets::store.end() ? nullptr : std::any_cast<Content>(&found->second);
}

template <class Content>
const Content& required(const QString& key) {
    if (const auto* content = stored<Content>(key))
        return *content;
    throw Error("Asset missing or of the wrong kind: " + key);
}

} // namespace

const TextureAtlas& Assets::getTendrelAtlas() {
    if (!atlases_.contains(TENDREL_TEXTURE)) {
        const Texture texture = getTexture(TENDREL_TEXTURE, 2);
        if (!texture)
            throw Error(QString("Asset not loaded: ") + TENDREL_TEXTURE);
        // If the description is missing this throws before anything is inserted, so a later call
        // tries again.
        atlases_.try_emplace(TENDREL_TEXTURE, texture, required<XmlElement>(TENDREL_XML));
    }
    return atlases_.at(TENDREL_TEXTURE);
}

QImage Assets::getTendrelBitmap(const QString& region) {
    return getTextureAtlasBMP(required<QImage>(TENDREL_TEXTURE), required<XmlElement>(TENDREL_XML), region);
}

// Takes the first entry of that name and copies its rectangle in the picture's own pixels, without
// the scale that the atlas texture is given.
QImage Assets::getTextureAtlasBMP(const QImage& picture, const XmlElement& description, const QString& region) {
    for (const XmlElement& entry : description.children)
        if (entry.attribute("name") == region)
            return picture.copy(TextureAtlas::rectangleOf(entry));
    throw Error("Atlas region not found: " + region);
}

// The scale counts only in the call that builds the texture: later calls get the cached one
// whatever they pass. A picture embedded in a library is made by calling its class, and ignores
// the scale.
Texture Assets::getTexture(const QString& name, double scale) {
    if (!textures_.contains(name) && store.contains(name)) {
        const auto* embedded = stored<BitmapClass>(name);
        textures_[name] = embedded ? Texture((*embedded)()) : Texture(required<QImage>(name), scale);
    }
    return textures_.value(name);
}

Texture Assets::getAtfTexture(const QString& name) {
    if (const auto* path = stored<QString>(name); path && !textures_.contains(name)) {
        const QByteArray bytes = readFile(joinPath(Global::document(), *path)).value_or(QByteArray());
        // Only a texture that could be decoded is cached, so after a failure the next call reads
        // the file again.
        if (const Texture texture{Pictures::decode(bytes)})
            textures_[name] = texture;
    }
    return textures_.value(name);
}

void Assets::disposeTexture(const QString& name) {
    textures_.remove(name);
    // An atlas is kept under the name of its texture, so both go together. The store keeps the
    // source, from which the next request rebuilds them.
    atlases_.erase(name);
}

void Assets::clean() {
    // The loader skips global files whose paths are in this list, so clearing it lets them be
    // requested again for the emptied store.
    if (auto* loader = Facade::core().retrieveProxy<IAssetLibProxy>(); loader && Global::OS != OSType::IOS)
        loader->libs.clear();
    charaterTexture.reset();
    petTexture.reset();
    bitmapFontStore.clear();
    atlases_.clear();
    textures_.clear();
    store.clear();
}

const TextureAtlas* Assets::getAtlas() {
    if (!atlases_.contains(MAIN_TEXTURE)) {
        const Texture texture = getAtfTexture(MAIN_TEXTURE);
        const auto* description = stored<XmlElement>(MAIN_XML);
        // Nothing is cached until both parts are there, so callers may ask early and ask again.
        if (!texture || !description)
            return nullptr;
        atlases_.try_emplace(MAIN_TEXTURE, texture, *description);
    }
    return &atlases_.at(MAIN_TEXTURE);
}

Texture Assets::getAtlasTexture(const QString& region) {
    const TextureAtlas* atlas = getAtlas();
    // A texture cached under the region's own name takes precedence over the atlas.
    return textures_.value(region, atlas ? atlas->getTexture(region) : Texture());
}

Texture Assets::getCharaterTexture(const QString& region) {
    return textures_.value(region, charaterTexture ? charaterTexture->getTexture(region) : Texture());
}

const BitmapFontVO* Assets::getCharTexture(const QString& text, const QString& fontName) {
    // Counts by code point, so a character made of two UTF-16 units is taken whole. An empty text
    // gives 0.
    const char32_t code = text.toUcs4().value(0);
    if (const auto cached = bitmapFontStore.find(code); cached != bitmapFontStore.end())
        return &cached->second;

    const auto* font = std::find_if(std::begin(ATLAS_FONTS), std::end(ATLAS_FONTS),
                                    [&](const AtlasFont& each) { return fontName == each.name; });
    if (font == std::end(ATLAS_FONTS))
        return nullptr;
    const Texture sheet = getAtlasTexture(font->region);
    const auto* description = stored<XmlElement>(font->description);
    const XmlElement* chars = description ? description->child("chars") : nullptr;
    // Glyphs are listed by decimal code: "A" is looked up as the id "65".
    const XmlElement* entry = chars ? chars->childWithId("char", QString::number(uint(code))) : nullptr;
    if (!sheet || !entry)
        return nullptr;
    // The glyph's rectangle is relative to the font's sheet, itself a region of the atlas. Misses
    // return earlier and are not cached, so they are tried again once the assets are loaded.
    return &(bitmapFontStore[code] = {*entry, sheet.region(TextureAtlas::rectangleOf(*entry))});
}

std::unique_ptr<Sprite> Assets::getWordSprite(const QString& word, const QString& fontName, double letterSpacing) {
    auto sprite = std::make_unique<Sprite>();
    double x = 0;
    for (const char32_t character : word.toStdU32String()) {
        if (const BitmapFontVO* glyph = getCharTexture(QString::fromUcs4(&character, 1), fontName)) {
            auto& letter = sprite->add<Image>(glyph->texture);
            letter.setPosition(x, toNumber(glyph->xml.attribute("yoffset")));
            // The advance is the glyph's drawn width plus the spacing: with widths of 10 and 12
            // and a spacing of 2, letters start at 0, 12 and 26. A character without a glyph
            // leaves no gap.
            x = letter.right() + letterSpacing;
        }
    }
    return sprite;
}

Sound& Assets::getSound(const QString& name) {
    if (const auto sound = sounds_.value(name))
        return *sound;
    throw Error("Sound not found: " + name);
}

} // namespace tendrel
