#pragma once

#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"

namespace tendrel {

/// Named display objects to pack into an atlas. They are only drawn, and stay their owner's.
using Pictures = std::vector<DisplayObject*>;

/// A kind of display object: its full name, and how to make one.
struct AssetClass {
    QString name;
    std::function<std::unique_ptr<DisplayObject>()> make;
};

struct PackOptions {
    /// The packed objects keep this scale.
    double scaleFactor = 1;
    int margin = 0;
    /// Whether an object is drawn with its own opacity.
    bool preserveColor = true;
    /// Whether all frames of a clip measure their union, each keeping only its own pixels within it.
    bool checkBounds = false;
};

/// Packs glyphs and pictures into one texture while the app runs. An atlas is released with its last copy.
class DynamicAtlas final {
public:
    DynamicAtlas() = delete;

    /// Registers a font of the field's characters in the field's format, by default under the format's font name.
    /// The atlas holds the glyphs and each picture, under `textureName` of its name.
    static TextureAtlas bitmapFontFromTextField(TextField& field, int charMarginX = 0, const QString& fontCustomID = {},
                                                const Pictures& assets = {});
    static void bitmapFontFromString(const QString& chars, const QString& fontFamily, double fontSize = 12,
                                     bool bold = false, bool italic = false, int charMarginX = 0,
                                     const QString& fontCustomID = {});

    /// One texture for each frame of each child.
    static TextureAtlas fromClipContainer(DisplayObject& container, const PackOptions& options = {});
    static TextureAtlas fromClassVector(const std::vector<AssetClass>& assets, const PackOptions& options = {});
    static std::vector<Texture> getTexturesByClass(const TextureAtlas& atlas, const AssetClass& assetClass);

    /// What a packed picture's frame is called: "cycle_00000" for the first or only one of "cycle".
    static QString textureName(const QString& picture, int frame = 0);
};

} // namespace tendrel
