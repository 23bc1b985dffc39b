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

    /// `area` is in nominal pixels, from this texture's corner. A `frame` that is not empty is the larger area that the
    /// region stands for, from the region's corner: the texture then measures the frame, with the region's pixels at
    /// their place inside it and nothing around them.
    Texture region(const QRect& area, QString name = {}, const QRect& frame = {}) const;

    explicit operator bool() const { return root_ != nullptr; }
    bool operator==(const Texture& other) const {
        return root_ == other.root_ && area_ == other.area_ && frame_ == other.frame_;
    }

    const QString& name() const { return name_; }
    QSizeF size() const { return QSizeF((frame_.isEmpty() ? area_ : frame_).size()) / scale_; }
    double width() const { return size().width(); }
    double height() const { return size().height(); }

    /// The whole picture, and the real pixels of this texture in it.
    const QImage& picture() const;
    QRect pixels() const;
    /// The real pixels that the texture measures, its frame included. They may reach beyond the picture.
    QRect framePixels() const;
    /// Where the pixels fall when the texture is shown in `shown`: all of it, unless the texture has a frame.
    QRectF placeIn(const QRectF& shown) const;
    /// A copy of those pixels, with a frame as transparent room around them.
    QImage toBitmap() const;

    /// The picture on the GPU. It stays there while somebody holds it, and is uploaded again after that.
    std::shared_ptr<QSGTexture> upload(QQuickWindow& window) const;

private:
    struct Root;

    std::shared_ptr<Root> root_;
    QRect area_;
    QRect frame_;
    double scale_ = 1;
    QString name_;
};

} // namespace tendrel
