#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Image.h"

namespace tendrel {

/// A picture file, stretched to a fixed size. It is empty while the file is missing or holds no picture.
class ImageLoader final : public Control {
public:
    ImageLoader(double width, double height) { setSize(width, height); }

    /// The file is read before the next frame, unless it is the one that is shown.
    void setSource(const QString& path);
    bool hasPicture() const { return bool(image_->texture()); }

private:
    void draw() override;

    Image* image_ = &add<Image>();
    QString path_;
};

} // namespace tendrel
