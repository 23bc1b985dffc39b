/*
 * Paints a display object and its children into an image at a chosen detail, and holds the pixel
 * arithmetic that goes with it. `drawToBitmap` first writes a key of all that affects the result
 * and looks for an earlier drawing under it. Only when there is none does it paint the tree, and
 * then it keeps the result if the store admits it.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/KeptBitmap.h"
#include "platform/display/Key.h"
#include "platform/display/Recent.h"
#include "platform/display/Stage.h"

#include <QPainter>
#include <QtMath>

namespace tendrel {
namespace {

/// Keeps a product that is whole on paper from falling just short of it.
constexpr double ROUNDING_SLACK = 1e-6;

// The slack lets 2.4999999, meant as 2.5, round to 3.
int realPixels(int nominal, double detail) {
    return qRound(nominal * detail + ROUNDING_SLACK);
}

// The visibility of the first object is not looked at, only that of its descendants. Opacity
// multiplies on the way down: 0.5 inside 0.5 paints at 0.25. The clip follows the transform
// because it is in the object's own coordinates.
void drawTree(const DisplayObject& object, QPainter& painter) {
    painter.save();
    painter.setTransform(object.transformToParent(), true);
    painter.setOpacity(painter.opacity() * object.alpha());
    if (object.clip())
        painter.setClipRect(QRectF(QPointF(), object.size()), Qt::IntersectClip);
    object.paint(painter);
    for (const DisplayObject* child : object.childObjects())
        if (child->isShown())
            drawTree(*child, painter);
    painter.restore();
}

/// Writes all that decides what `drawTree` paints, or returns false when that cannot be told.
bool writeTreeKey(const DisplayObject& object, Key& out) {
    const QByteArray own = object.paintKey();
    if (own.isEmpty())
        return false;
    out << own << object.size() << object.transformToParent() << object.alpha() << object.clip();
    for (const DisplayObject* child : object.childObjects())
        if (child->isShown() && !writeTreeKey(*child, out))
            return false;
    // Closes the list of children. Without it, a child's child and a second child could write the
    // same key.
    out << QByteArrayLiteral("end");
    return true;
}

/// The bitmaps drawn lately. Screens draw the same charts and texts on every visit.
Recent<KeptBitmap>& drawings() {
    static Recent<KeptBitmap> drawings(8 << 20, 512 << 10);
    return drawings;
}

} // namespace

double screenDetail() {
    return stage().pixelsPerPoint() * HALF_SCALE;
}

QImage transparentBitmap(QSize size, double detail) {
    // Rounded up, so that every nominal rectangle inside lies within the real pixels.
    QImage bitmap(qCeil(size.width() * detail - ROUNDING_SLACK), qCeil(size.height() * detail - ROUNDING_SLACK),
                  QImage::Format_ARGB32_Premultiplied);
    bitmap.setDevicePixelRatio(detail);
    // A new QImage holds whatever was in its memory.
    bitmap.fill(Qt::transparent);
    return bitmap;
}

QSize nominalSize(const QImage& bitmap) {
    // Rounding undoes the rounding up of the real size: 5 at detail 1.5 takes 8 real pixels, and 8
    // / 1.5 = 5.33 gives 5 again.
    return bitmap.deviceIndependentSize().toSize();
}

QRect realRect(const QRect& nominal, double detail) {
    // Both edges are rounded, not the width. At detail 1.5, a rectangle from 0 to 3 ends at real
    // pixel 5, just where one from 3 begins.
    const QPoint corner(realPixels(nominal.x(), detail), realPixels(nominal.y(), detail));
    const QPoint end(realPixels(nominal.x() + nominal.width(), detail),
                     realPixels(nominal.y() + nominal.height(), detail));
    return {corner, QSize(std::max(1, end.x() - corner.x()), std::max(1, end.y() - corner.y()))};
}

QImage drawToBitmap(const DisplayObject& object, const QRect& area, double detail) {
    QByteArray key;
    Key out(key);
    out << QRectF(area) << detail;
    // One object that cannot tell its key spoils the whole tree's. The empty key then skips both
    // the lookup and the keeping.
    if (!writeTreeKey(object, out))
        key.clear();
    if (const KeptBitmap* drawn = key.isEmpty() ? nullptr : drawings().find(key))
        return drawn->bitmap();
    // An image without pixels could not be painted on, so an empty area still gets one.
    QImage bitmap = transparentBitmap(area.size().expandedTo({1, 1}), detail);
    // The painter is scaled by hand, because it takes a pixel ratio below 1 for 1.
    bitmap.setDevicePixelRatio(1);
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(detail, detail);
    painter.translate(-area.topLeft());
    drawTree(object, painter);
    painter.end();
    bitmap.setDevicePixelRatio(detail);
    if (!key.isEmpty() && drawings().admits(bitmap.sizeInBytes())) {
        KeptBitmap kept(bitmap);
        // Read first, since `kept` is moved from in the call below.
        const qsizetype cost = kept.cost();
        drawings().keep(key, std::move(kept), cost);
    }
    return bitmap;
}

void tint(QImage& bitmap, const QColor& color) {
    if (color == Qt::white)
        return;
    bitmap.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Image and factor are both premultiplied, so multiplying channel by channel gives a
    // premultiplied pixel again. A channel of 200 under a factor of 128 becomes 100.
    const QRgb factor = qPremultiply(color.rgba());
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        std::transform(line, line + bitmap.width(), line, [factor](QRgb pixel) {
            return qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                         qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        });
    }
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace tendrel
