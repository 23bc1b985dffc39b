#include "platform/controls/ImageLoader.h"

#include "platform/display/Stage.h"

#include <QImageReader>

namespace tendrel {

void ImageLoader::setSource(const QString& path) {
    if (path == path_ && hasPicture())
        return;
    path_ = path;
    invalidate();
}

void ImageLoader::draw() {
    QImageReader reader(path_);
    reader.setDecideFormatFromContent(true);
    // However large the file's picture is, only the pixels that the screen can show are kept.
    reader.setScaledSize((size() * stage().pixelsPerPoint()).toSize());
    const QImage picture = path_.isEmpty() ? QImage() : reader.read();
    image_->setTexture(picture.isNull() ? Texture() : Texture(picture));
    image_->setSize(size());
}

} // namespace tendrel
