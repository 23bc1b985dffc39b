/*
 * Packs display objects into texture atlases and makes bitmap fonts from text fields, both through
 * an AtlasCanvas. A font's glyphs are first drawn onto a sheet of their own, which is kept for
 * reuse under a key of all that shaped it. The sheet is then packed with the caller's pictures, so
 * that one texture serves both. The objects handed in are changed on the way: pictures are
 * rescaled, clips stay on their last frame, and a field's text is rewritten.
 */
#include "components/text/DynamicAtlas.h"

#include "components/text/AtlasCanvas.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Key.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Recent.h"
#include "platform/display/Sprite.h"

#include <QFontMetricsF>

namespace tendrel {
namespace {

// A filter's blur and distance are scaled along with the object, to keep their proportion to it:
// with a factor of 2, scale 1 and blur 4 become 2 and 8. The factor multiplies what is there, so
// packing the same object again scales it again.
void scaleWithFilters(DisplayObject& object, double factor) {
    object.setScale(object.scale() * factor);
    for (Filter& filter : object.filters) {
        filter.blur *= factor;
        filter.distance *= factor;
    }
}

/// What the pictures of all the clip's frames take together.
QRect areaOverFrames(const AtlasCanvas& canvas, MovieClip& clip) {
    // Starts as a null rectangle, which adds nothing to a union. The clip is left on its last
    // frame, so the caller has to set the frame it wants.
    QRect covered;
    for (int frame = 0; frame < clip.numFrames(); ++frame) {
        clip.setCurrentFrame(frame);
        covered |= canvas.areaOf(clip, clip.bounds());
    }
    return covered;
}

TextureAtlas pack(AtlasCanvas& canvas, const Pictures& pictures, const PackOptions& options = {}) {
    for (DisplayObject* picture : pictures) {
        // Scaling comes before any bounds are taken, so that areas and drawing agree.
        scaleWithFilters(*picture, options.scaleFactor);
        auto* clip = dynamic_cast<MovieClip*>(picture);
        if (!clip) {
            canvas.draw(*picture, DynamicAtlas::textureName(picture->name()), picture->bounds());
            continue;
        }
        // With checkBounds every frame of a clip is described against the same area, so that
        // frames of different sizes stay aligned. Otherwise the empty rectangle makes draw use
        // each frame's own place.
        const QRect allFrames = options.checkBounds ? areaOverFrames(canvas, *clip) : QRect();
        for (int frame = 0; frame < clip->numFrames(); ++frame) {
            clip->setCurrentFrame(frame);
            canvas.draw(*clip, DynamicAtlas::textureName(clip->name(), frame), clip->bounds(), clip->currentLabel(),
                        allFrames);
        }
    }
    const Texture texture = canvas.compose();
    return {texture, canvas.atlasDescription()};
}

void drawGlyph(AtlasCanvas& canvas, char32_t character, const TextField& model) {
    TextField glyph(QString::fromUcs4(&character, 1), model.format());
    glyph.filters = model.filters;
    QRectF box = glyph.bounds();
    // A line is measured without its trailing blanks.
    if (QChar::isSpace(character))
        box.setWidth(QFontMetricsF(model.format().deviceFont()).horizontalAdvance(glyph.text()));
    // Its picture is its box, and the room beside it stays empty.
    glyph.setClip(true);
    // The room goes only to the right and bottom, which leaves the glyph's origin in place. At a
    // detail of 1.5 a box of 20 by 40 is drawn as 22 by 42.
    const int room = canvas.glyphRoom();
    // The name is the character's code in decimal, "65" for A, which fontDescription writes out as
    // the glyph's id.
    canvas.draw(glyph, QString::number(uint(character)), box.adjusted(0, 0, room, room));
}

QString joinedByCommas(const std::u32string& characters) {
    QStringList each;
    for (const char32_t character : characters)
        each.append(QString::fromUcs4(&character, 1));
    return each.join(',');
}

/// What decides how a font's glyphs look.
struct GlyphKey {
    std::u32string characters;
    TextFormat format;
    std::vector<Filter> filters;
    double detail = 1;
    QString face;
    int charMarginX = 0;
};

/// A font's glyphs drawn onto one sheet. The fonts made of it are not kept, so that each goes with its last text.
struct GlyphSheet {
    GlyphKey key;
    Texture sheet;
    XmlElement description;
};

// The key is moved into the result once the glyphs are drawn, so the lines after that read
// `drawn.key`. The description comes last because it needs the places that compose assigns.
GlyphSheet drawGlyphSheet(GlyphKey key) {
    AtlasCanvas glyphs(key.detail);
    TextField model(QString(), key.format);
    model.filters = key.filters;
    std::for_each(key.characters.rbegin(), key.characters.rend(),
                  [&](char32_t each) { drawGlyph(glyphs, each, model); });
    GlyphSheet drawn{.key = std::move(key), .sheet = glyphs.compose()};
    drawn.description = glyphs.fontDescription(drawn.key.face, drawn.key.format.size, drawn.key.charMarginX);
    return drawn;
}

/// The sheet is packed first and so lands in the atlas's corner, where the glyphs' rectangles still hold.
TextureAtlas packBeside(const GlyphSheet& glyphs, const Pictures& assets) {
    // Using the sheet's own detail lets its pixels be copied unscaled, and with no assets compose
    // returns the sheet itself.
    AtlasCanvas canvas(glyphs.key.detail);
    canvas.addSheet(glyphs.sheet, "glyphs");
    return pack(canvas, assets);
}

// Every field of GlyphKey has to be written here, or fonts that differ in it would share a sheet.
// The face and charMarginX do not alter the drawing, but they are part of the description kept
// with it. The number of filters goes in ahead of their values, so that lists of different lengths
// stay distinct.
QByteArray keyOf(const GlyphKey& glyphs) {
    QByteArray bytes;
    Key key(bytes);
    key << QString::fromStdU32String(glyphs.characters) << glyphs.format << glyphs.filters.size();
    for (const Filter& filter : glyphs.filters)
        key << filter.color << filter.blur << filter.distance;
    key << glyphs.detail << glyphs.face << glyphs.charMarginX;
    return bytes;
}

/// Screens build the same few fonts on every visit, and drawing the glyphs is most of the work.
const GlyphSheet& glyphSheet(GlyphKey glyphs) {
    static Recent<GlyphSheet> sheets(12, 1);
    // The key is made before `glyphs` is moved from. The reference returned points into the store,
    // so use it before asking for another sheet.
    const QByteArray key = keyOf(glyphs);
    if (const GlyphSheet* drawn = sheets.find(key))
        return *drawn;
    sheets.keep(key, drawGlyphSheet(std::move(glyphs)));
    return *sheets.find(key);
}

} // namespace

TextureAtlas DynamicAtlas::bitmapFontFromTextField(TextField& field, int charMarginX, const QString& fontCustomID,
                                                   const Pictures& assets) {
    // The characters are taken before the text is rewritten, so the commas add no glyphs. A space
    // is added if there is none: "ab" draws a, b and the space, and leaves the field reading "a,b,
    // ".
    std::u32string characters = field.text().toStdU32String();
    if (characters.find(U' ') == std::u32string::npos)
        characters += U' ';
    field.setText(joinedByCommas(characters));

    const TextFormat& format = field.format();
    // The custom id comes first as the font's name, then the format's font, then the family of the
    // device font.
    const QString fontName = format.font.isEmpty() ? format.deviceFont().family() : format.font;
    const GlyphSheet& glyphs = glyphSheet({.characters = std::move(characters),
                                           .format = format,
                                           .filters = field.filters,
                                           .detail = screenDetail(),
                                           .face = fontCustomID.isEmpty() ? fontName : fontCustomID,
                                           .charMarginX = charMarginX});
    // Only the glyphs are reused; the assets are packed anew on each call. The font is given this
    // atlas's texture, not the sheet's, so that text and pictures share one.
    TextureAtlas atlas = packBeside(glyphs, assets);
    BitmapFont::registerFont(std::make_shared<BitmapFont>(atlas.texture(), glyphs.description, format));
    return atlas;
}

void DynamicAtlas::bitmapFontFromString(const QString& chars, const QString& fontFamily, double fontSize, bool bold,
                                        bool italic, int charMarginX, const QString& fontCustomID) {
    // White glyphs take on a label's tint unaltered.
    TextField field(chars, {.font = fontFamily, .size = fontSize, .color = Qt::white, .bold = bold, .italic = italic});
    bitmapFontFromTextField(field, charMarginX, fontCustomID);
}

TextureAtlas DynamicAtlas::fromClipContainer(DisplayObject& container, const PackOptions& options) {
    // The clip is put on its first frame before its children are listed, since they may differ
    // from frame to frame.
    if (auto* clip = dynamic_cast<MovieClip*>(&container))
        clip->setCurrentFrame(0);
    AtlasCanvas canvas(screenDetail(), options.margin, options.preserveColor);
    return pack(canvas, container.childObjects(), options);
}

TextureAtlas DynamicAtlas::fromClassVector(const std::vector<AssetClass>& assets, const PackOptions& options) {
    Sprite container;
    // The name given here begins the asset's texture names, and getTexturesByClass asks the atlas
    // by it.
    for (const AssetClass& asset : assets)
        container.add(asset.make()).setName(asset.name);
    return fromClipContainer(container, options);
}

std::vector<Texture> DynamicAtlas::getTexturesByClass(const TextureAtlas& atlas, const AssetClass& assetClass) {
    return atlas.getTextures(assetClass.name);
}

QString DynamicAtlas::textureName(const QString& picture, int frame) {
    // The number is padded to five digits: "cat" and 12 give "cat_00012". Only the suffix passes
    // through arg, so a % in the picture's name is left alone.
    return picture + QString("_%1").arg(frame, 5, 10, QChar('0'));
}

} // namespace tendrel
