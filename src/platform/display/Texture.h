#pragma once

#include <QImage>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace tendrel {

/// A picture, or a region of one, ready to be shown. Copies share the picture, which goes with the last of them.
class Texture {
public:
    /// No texture.
    Texture() = default;
    /// At scale 2 the texture measures half of its nominal pixels in points.
    explicit Texture(QImage bitmap, double scale = 1, QString name = {});

    /// `area` is in nominal pixels, from this texture's corner.
    Texture region(const QRect& area, QString name = {}) const;

    explicit operator bool() const { return root_ != nullptr; }
    bool operator==(const Texture& other) const { return root_ == other.root_ && area_ == other.area_; }

    const QString& name() const { return name_; }
    QSizeF size() const { return QSizeF(area_.size()) / scale_; }
    double width() const { return size().width(); }
    double height() const { return size().height(); }

    /// The whole picture, and the real pixels of this texture in it.
    const QImage& picture() const;
    QRect pixels() const;
    /// A copy of those pixels.
    QImage toBitmap() const { return picture().copy(pixels()); }

    /// The picture on the GPU. It stays there while somebody holds it, and is uploaded again after that.
    std::shared_ptr<QSGTexture> upload(QQuickWindow& window) const;

private:
    struct Root;

    std::shared_ptr<Root> root_;
    QRect area_;
    double scale_ = 1;
    QString name_;
};

} // namespace tendrel
