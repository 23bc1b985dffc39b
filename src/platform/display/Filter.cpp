#include "platform/display/Filter.h"

#include <QPainter>

namespace tendrel {

QRect Filter::grown(const QRect& area) const {
    return area | (QRectF(area).translated(distance, distance) + (QMarginsF() + blur)).toAlignedRect();
}

void Filter::apply(QImage& bitmap) const {
    // Shrinking averages neighbouring pixels, and stretching back spreads them smoothly.
    const QSize coarse = (bitmap.size() / std::max(1.0, blur * bitmap.devicePixelRatio() / 2)).expandedTo({1, 1});
    QImage shadow = bitmap.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .scaled(bitmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF({}, shadow.deviceIndependentSize()), color);
    painter.end();

    painter.begin(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(QPointF(distance, distance), shadow);
}

} // namespace tendrel
