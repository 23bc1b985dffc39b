/*
 * Draws a text into a bitmap once, at construction, and from then on is an ordinary image.
 */
#include "components/text/CpuToGpuTextImage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace tendrel {

CpuToGpuTextImage::CpuToGpuTextImage(int width, int height, QString text, const QString& fontName, double fontSize,
                                     const QColor& color, bool bold, Qt::Alignment align)
    : text_(std::move(text)) {
    TextField field(
        text_, {.font = fontName, .size = fontSize, .color = color, .bold = bold, .align = align | Qt::AlignVCenter});
    // The alignment needs the full box, so the size is set before drawing; text is always centred
    // vertically.
    field.setSize(width, height);
    setTexture(Texture(drawToBitmap(field, {0, 0, width, height})));
    setSize(width, height);
    setScale(HALF_SCALE);
}

} // namespace tendrel
