#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "shared/records/BitmapFontVO.h"

#include <QString>

#include <any>
#include <map>

namespace tendrel {

class Sound;

/// The class of a picture that is embedded in a code library.
using BitmapClass = std::function<QImage()>;

/// The loaded assets by key, and the textures and atlases that are made of them on first request.
class Assets final {
public:
    static constexpr auto TENDREL_TEXTURE = "TendrelTexture";
    static constexpr auto TENDREL_XML = "TendrelXML";

    Assets() = delete;

    /// The app's atlas, measured in points. Throws an `Error` until its picture and description are loaded.
    static const TextureAtlas& getTendrelAtlas();
    /// No texture for a region that the atlas lacks.
    static Texture getTendrelTexture(const QString& region) { return getTendrelAtlas().getTexture(region); }
    /// A region of the app's atlas as a picture of its own, measured in pixels.
    static QImage getTendrelBitmap(const QString& region);
    /// Throws an `Error` when the description lacks the region.
    static QImage getTextureAtlasBMP(const QImage& picture, const XmlElement& description, const QString& region);

    /// No texture while nothing is stored under the name. Throws an `Error` when what is stored is no picture.
    static Texture getTexture(const QString& name, double scale = 1);
    /// The texture of the packaged file whose path is stored under the name, if there is one.
    static Texture getAtfTexture(const QString& name);
    static void disposeTexture(const QString& name);
    /// Releases everything, so that it is loaded again when it is next needed.
    static void clean();

    /// The main atlas of the student-side product; null until it is loaded.
    static const TextureAtlas* getAtlas();
    static Texture getAtlasTexture(const QString& region);
    static Texture getCharaterTexture(const QString& region);
    /// The glyph of the text's first character in the font "mycomic" or "HK", or null.
    static const BitmapFontVO* getCharTexture(const QString& text, const QString& fontName = "mycomic");
    /// Characters without a glyph are left out.
    static std::unique_ptr<Sprite> getWordSprite(const QString& word, const QString& fontName = "mycomic",
                                                 double letterSpacing = 2);

    /// Throws an `Error` for a sound that was not prepared, and this app prepares none.
    static Sound& getSound(const QString& name);
    static void prepareSounds() {}

    /// Each is a QImage, a BitmapClass, an XmlElement, a ZipArchive, a CodeLibrary or the path of a texture file.
    static inline std::map<QString, std::any> store;
    static inline std::map<char32_t, BitmapFontVO> bitmapFontStore;
    static inline std::optional<TextureAtlas> charaterTexture;
    static inline std::optional<TextureAtlas> petTexture;

private:
    static inline QHash<QString, Texture> textures_;
    static inline std::map<QString, TextureAtlas> atlases_;
    static inline QHash<QString, std::shared_ptr<Sound>> sounds_;
};

} // namespace tendrel
