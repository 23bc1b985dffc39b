#pragma once

#include "platform/display/Texture.h"
#include "platform/io/Xml.h"

#include <map>
#include <vector>

namespace tendrel {

/// The named regions of one texture.
class TextureAtlas {
public:
    /// Each child of the description has the attributes name, x, y, width and height. Of equal names the first counts.
    /// A child with a frame width and height has the frame that frameX, frameY and those give.
    TextureAtlas(Texture texture, const XmlElement& description);

    const Texture& texture() const { return texture_; }
    /// No texture for a name that the atlas lacks.
    Texture getTexture(const QString& name) const;
    /// The regions whose names begin with the prefix, in name order.
    std::vector<Texture> getTextures(const QString& prefix) const;

    /// The rectangle that an element's x, y, width and height give.
    static QRect rectangleOf(const XmlElement& element);

private:
    Texture texture_;
    std::map<QString, Texture> regions_;
};

} // namespace tendrel
