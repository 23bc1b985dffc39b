/*
 * Holds the one atlas of the current screen, which carries both its font and its pictures. Whether
 * the atlas is there also tells whether the font is registered, so init and dispose change the two
 * together. Labels reach the font by name, textures come from the atlas.
 */
#include "components/text/BitmapFontUtils.h"

#include "platform/display/BitmapFont.h"

namespace tendrel {
namespace {

std::optional<TextureAtlas> screenAtlas;

} // namespace

QString BitmapFontUtils::init(const QString& text, const Pictures& assets, const TextFormat& format,
                              const std::vector<Filter>& filters) {
    dispose();
    QString characters = distinctCharacters(text);
    // The characters are kept apart from the field, because building the font rewrites the field's
    // text.
    TextField field(characters, format);
    field.filters = filters;
    screenAtlas = DynamicAtlas::bitmapFontFromTextField(field, 0, FONT, assets);
    return characters;
}

void BitmapFontUtils::dispose() {
    // The exchange empties the atlas and tells whether there was one, so a second call does
    // nothing.
    if (std::exchange(screenAtlas, std::nullopt))
        BitmapFont::unregisterFont(FONT);
}

bool BitmapFontUtils::isInit() {
    return screenAtlas.has_value();
}

std::unique_ptr<Label> BitmapFontUtils::getLabel(const QString& text, double size, const QColor& tint,
                                                 Qt::Alignment align) {
    return std::make_unique<Label>(text, TextFormat{.font = FONT, .size = size, .color = tint, .align = align});
}

Texture BitmapFontUtils::getTexture(const QString& name) {
    return screenAtlas ? screenAtlas->getTexture(name) : Texture();
}

QString distinctCharacters(const QString& text) {
    // UTF-32 keeps a character outside the basic plane in one piece. "hello" gives "helo".
    std::u32string distinct;
    for (const char32_t character : text.toStdU32String())
        if (distinct.find(character) == std::u32string::npos)
            distinct += character;
    return QString::fromStdU32String(distinct);
}

} // namespace tendrel
