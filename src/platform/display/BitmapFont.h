#pragma once

#include "platform/display/TextFormat.h"
#include "platform/display/Texture.h"
#include "platform/io/Xml.h"

#include <map>
#include <unordered_map>

namespace tendrel {

/// Glyphs cut from one texture, and the registry of such fonts by id.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        QPointF offset;
        double advance = 0;
    };

    /// `description` is in the XML form of the BMFont format; a glyph's id is its code point. `source` is the format
    /// in which the glyphs were drawn: a text with a character that the font lacks is drawn by the device in that.
    BitmapFont(const Texture& texture, const XmlElement& description, TextFormat source = {});

    const QString& face() const { return face_; }
    double size() const { return size_; }
    const TextFormat& source() const { return source_; }
    /// Tells this font from every other made in this run, also from one that has gone.
    quint64 serial() const { return serial_; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    bool covers(const QString& text) const;
    /// A glyph of this font in real pixels, stretched to `pixels` unless that is empty, and tinted. Every text in the
    /// font shares these.
    const QImage& picture(const Glyph& glyph, QSize pixels, const QColor& tint) const;

    /// Registers the font under its face, in place of any other. Texts that show a font keep it until they change.
    static void registerFont(std::shared_ptr<const BitmapFont> font);
    static void unregisterFont(const QString& id);
    static std::shared_ptr<const BitmapFont> find(const QString& id);

private:
    quint64 serial_;
    QString face_;
    double size_ = 1;
    TextFormat source_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::map<std::tuple<const Glyph*, int, int, quint64>, QImage> pictures_;
};

} // namespace tendrel
