#include "platform/display/Texture.h"

#include "platform/display/Bitmap.h"

#include <QQuickWindow>
#include <QSGTexture>

namespace tendrel {

struct Texture::Root {
    QImage bitmap;
    std::weak_ptr<QSGTexture> uploaded;
};

Texture::Texture(QImage bitmap, double scale, QString name)
    : area_({}, nominalSize(bitmap)), scale_(scale), name_(std::move(name)) {
    if (bitmap.isNull())
        return;
    if (bitmap.hasAlphaChannel())
        bitmap.convertTo(QImage::Format_ARGB32_Premultiplied);
    root_ = std::make_shared<Root>(Root{std::move(bitmap)});
}

Texture Texture::region(const QRect& area, QString name) const {
    Texture part = *this;
    part.area_ = area.translated(area_.topLeft());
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

std::shared_ptr<QSGTexture> Texture::upload(QQuickWindow& window) const {
    auto texture = root_->uploaded.lock();
    if (!texture) {
        texture.reset(window.createTextureFromImage(root_->bitmap, QQuickWindow::TextureCanUseAtlas));
        root_->uploaded = texture;
    }
    return texture;
}

} // namespace tendrel
