/*
 * Makes a shadow out of a bitmap's own outline, by blurring a copy, recolouring it and painting it
 * beneath the original in place.
 */
#include "platform/display/Filter.h"

#include <QPainter>

namespace tendrel {

QRect Filter::grown(const QRect& area) const {
    return area | (QRectF(area).translated(distance, distance) + (QMarginsF() + blur)).toAlignedRect();
}

void Filter::apply(QImage& bitmap) const {
    const double detail = bitmap.devicePixelRatio();
    // Painting now counts in device pixels, so blur and distance are multiplied by the ratio. Blur
    // 4 at ratio 2 divides by 4: 100 pixels shrink to 25.
    bitmap.setDevicePixelRatio(1);
    // Shrinking averages neighbouring pixels, and stretching back spreads them smoothly.
    const QSize coarse = (bitmap.size() / std::max(1.0, blur * detail / 2)).expandedTo({1, 1});
    QImage shadow = bitmap.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .scaled(bitmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter painter(&shadow);
    // Keeps the blurred alpha and replaces only the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), color);
    painter.end();

    painter.begin(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(QPointF(distance, distance) * detail, shadow);
    painter.end();
    bitmap.setDevicePixelRatio(detail);
}

} // namespace tendrel
