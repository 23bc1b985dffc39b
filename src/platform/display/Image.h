#pragma once

#include "platform/display/DrawnObject.h"

namespace tendrel {

/// Shows a texture: at the texture's size, or stretched to a size that was set.
class Image : public DrawnObject {
public:
    explicit Image(Texture texture = {}, double scale = 1);

    const Texture& texture() const { return texture_; }
    void setTexture(Texture texture);
    /// Multiplies the texture's colours.
    void setColor(const QColor& color);

    void paint(QPainter& painter) const override;

protected:
    Face face() const override;

private:
    Texture tinted() const;

    Texture texture_;
    QColor color_ = Qt::white;
};

} // namespace tendrel
