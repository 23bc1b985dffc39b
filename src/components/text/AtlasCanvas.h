#pragma once

#include "components/text/TextureItem.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/io/Xml.h"

namespace tendrel {

/// The working state of one atlas build: the items drawn so far, and what is made of them.
class AtlasCanvas {
public:
    explicit AtlasCanvas(double detail, int margin = 0, bool preserveColor = true);

    /// The part of the parent's coordinates that a picture of the object within `bounds` takes: those bounds in whole
    /// pixels, with room for the margin and for what the object's filters add.
    QRect areaOf(const DisplayObject& object, const QRectF& bounds) const;
    /// Draws what the object shows within `bounds`, which is in its parent's coordinates. A `frame` that is not empty
    /// is the larger area of the parent that the picture stands for.
    void draw(DisplayObject& object, const QString& textureName, const QRectF& bounds, const QString& label = {},
              const QRect& frame = {});
    /// Transparent nominal pixels to give a glyph at its right and bottom. Where a nominal pixel is a fraction of a
    /// real one, a glyph's cell ends at the real pixel nearest to its end, and would cut off the fraction of ink beyond
    /// it.
    int glyphRoom() const;
    /// Adds what another canvas has composed, pixel for pixel.
    void addSheet(const Texture& sheet, const QString& textureName);
    /// Lays the items out and moves their pictures into one texture. A canvas of one sheet gives that sheet.
    Texture compose();

    /// Both hold once the canvas is composed.
    XmlElement atlasDescription() const;
    /// A glyph advances by its width without its room.
    XmlElement fontDescription(const QString& face, double size, int charMarginX) const;

private:
    double detail_;
    int margin_;
    bool preserveColor_;
    QString lastLabel_;
    Texture firstSheet_;
    std::vector<TextureItem> items_;
};

} // namespace tendrel
