/*
 * Describes a picture, or a part of one, as a shared bitmap and rectangles within it. Copies and
 * regions hold the same `Root`, so cutting a region copies no pixels and one upload serves them
 * all. Rectangles are kept in nominal pixels and become real ones, by the bitmap's pixel ratio,
 * when asked for.
 */
#include "platform/display/Texture.h"

#include "platform/display/Bitmap.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>

namespace tendrel {

struct Texture::Root {
    QImage bitmap;
    std::weak_ptr<QSGTexture> uploaded;
};

Texture::Texture(QImage bitmap, double scale, QString name)
    : area_({}, nominalSize(bitmap)), scale_(scale), name_(std::move(name)) {
    // Without a root the texture is false, and `picture` gives an empty image.
    if (bitmap.isNull())
        return;
    if (bitmap.hasAlphaChannel())
        bitmap.convertTo(QImage::Format_ARGB32_Premultiplied);
    root_ = std::make_shared<Root>(Root{std::move(bitmap)});
}

Texture Texture::region(const QRect& area, QString name, const QRect& frame) const {
    Texture part = *this;
    // Offsets add up through nested regions: a region at (10, 0) of one at (100, 50) lies at (110,
    // 50) in the picture.
    part.area_ = area.translated(area_.topLeft());
    part.frame_ = frame;
    part.name_ = std::move(name);
    return part;
}

const QImage& Texture::picture() const {
    static const QImage none;
    return root_ ? root_->bitmap : none;
}

QRect Texture::pixels() const {
    if (area_ == QRect({}, nominalSize(picture())))
        return picture().rect();
    return realRect(area_, picture().devicePixelRatio());
}

QRect Texture::framePixels() const {
    if (frame_.isEmpty())
        return pixels();
    return realRect(frame_.translated(area_.topLeft()), picture().devicePixelRatio());
}

QRectF Texture::placeIn(const QRectF& shown) const {
    const QRect whole = framePixels();
    const QRect own = pixels();
    if (own == whole)
        return shown;
    // With a frame 100 pixels wide shown 50 wide, a region 40 wide that begins 10 pixels in is
    // placed 5 from the left and 20 wide.
    const double across = shown.width() / whole.width();
    const double down = shown.height() / whole.height();
    return {shown.x() + (own.x() - whole.x()) * across, shown.y() + (own.y() - whole.y()) * down, own.width() * across,
            own.height() * down};
}

QImage Texture::toBitmap() const {
    QImage own = picture().copy(pixels());
    const QRect whole = framePixels();
    if (frame_.isEmpty() || own.isNull())
        return own;
    const double detail = own.devicePixelRatio();
    // At ratio 1 the painter copies pixel for pixel; the ratio is put back on the result.
    own.setDevicePixelRatio(1);
    QImage framed(whole.size(), QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(pixels().topLeft() - whole.topLeft(), own);
    painter.end();
    framed.setDevicePixelRatio(detail);
    return framed;
}

// Needs a texture that has a picture. Only a weak reference is kept here, so the caller must hold
// the result while it is drawn.
std::shared_ptr<QSGTexture> Texture::upload(QQuickWindow& window) const {
    auto texture = root_->uploaded.lock();
    if (!texture) {
        texture.reset(window.createTextureFromImage(root_->bitmap, QQuickWindow::TextureCanUseAtlas));
        root_->uploaded = texture;
    }
    return texture;
}

} // namespace tendrel
