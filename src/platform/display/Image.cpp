#include "platform/display/Image.h"

#include "platform/display/Bitmap.h"

#include <QPainter>

namespace tendrel {

Image::Image(Texture texture, double scale) {
    setScale(scale);
    setTexture(std::move(texture));
}

void Image::setTexture(Texture texture) {
    if (texture == texture_)
        return;
    texture_ = std::move(texture);
    setImplicitSize(texture_.width(), texture_.height());
    update();
}

void Image::setColor(const QColor& color) {
    if (std::exchange(color_, color) != color)
        update();
}

void Image::paint(QPainter& painter) const {
    if (const Texture shown = tinted())
        painter.drawImage(shown.placeIn(contentBounds()), shown.picture(), shown.pixels());
}

DrawnObject::Face Image::face() const {
    // A picture made for this very screen is shown pixel for pixel; filtering would only blur it. Its box, on whole
    // pixels, may be one more or less than the picture, which then repeats or leaves out one inner row.
    const QSizeF misfit = QSizeF(texture_.framePixels().size()) - size() * density();
    const Texture shown = tinted();
    if (std::max(std::abs(misfit.width()), std::abs(misfit.height())) < 1 && rotation() == 0)
        return {.texture = shown, .area = shown.placeIn(contentBounds()), .smooth = false};
    return {.texture = shown, .area = shown.placeIn(contentBounds())};
}

Texture Image::tinted() const {
    if (color_ == Qt::white || !texture_)
        return texture_;
    QImage bitmap = texture_.toBitmap();
    tint(bitmap, color_);
    return Texture(std::move(bitmap));
}

} // namespace tendrel
