#pragma once

#include "platform/display/Texture.h"
#include "platform/io/Xml.h"

namespace tendrel {

/// One glyph of a bitmap font as a texture of its own.
struct BitmapFontVO {
    XmlElement xml; ///< The glyph's "char" element.
    Texture texture;
};

} // namespace tendrel
