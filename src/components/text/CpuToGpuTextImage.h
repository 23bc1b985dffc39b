#pragma once

#include "platform/display/Image.h"

namespace tendrel {

/// A fixed text, drawn once into a box of `width` by `height` pixels and shown at half scale.
class CpuToGpuTextImage final : public Image {
public:
    CpuToGpuTextImage(int width, int height, QString text, const QString& fontName = "Verdana", double fontSize = 12,
                      const QColor& color = Qt::black, bool bold = false, Qt::Alignment align = Qt::AlignHCenter);

    QString visibleText() const override { return text_; }

private:
    QString text_;
};

} // namespace tendrel
