/*
 * Rounds rectangles to whole device pixels and maps them back into the coordinates they came from.
 * `devicePixels` places the two axes separately through `pixelSpan`, and `fillOnDevicePixels` and
 * `onDevicePixels` build on its result. `onPixelEdges` rounds the edges itself, without the rule
 * for lines. A turned or mirrored transform is turned down first.
 */
#include "platform/display/DevicePixels.h"

#include <QPainter>

#include <cmath>

namespace tendrel {

PixelSpan pixelSpan(double start, double length, double scale) {
    const double from = start * scale;
    const double extent = length * scale;
    if (extent < LINE_PIXELS) {
        // The thickness is rounded apart from the position: at scale 1.5 a length of 1 takes 2
        // pixels, 4 to 6 from start 3 and 6 to 8 from start 4.
        const int thickness = std::max(1, int(std::lround(extent)));
        const int end = int(std::lround(from + extent));
        return {.start = end - thickness, .length = thickness};
    }
    const int first = int(std::lround(from));
    return {.start = first, .length = std::max(1, int(std::lround(from + extent)) - first)};
}

namespace {

bool isUpright(const QTransform& toDevice) {
    return toDevice.isAffine() && toDevice.m12() == 0 && toDevice.m21() == 0 && toDevice.m11() > 0 &&
           toDevice.m22() > 0;
}

} // namespace

QRect devicePixels(const QRectF& rect, const QTransform& toDevice) {
    if (!isUpright(toDevice))
        return {};
    const QPointF corner = toDevice.map(rect.topLeft());
    // The mapped corner already holds the transform's offset. Dividing by the scale cancels the
    // multiplication in `pixelSpan`.
    const PixelSpan across = pixelSpan(corner.x() / toDevice.m11(), rect.width(), toDevice.m11());
    const PixelSpan down = pixelSpan(corner.y() / toDevice.m22(), rect.height(), toDevice.m22());
    return {across.start, down.start, across.length, down.length};
}

QRectF onPixelEdges(const QRectF& rect, const QTransform& toDevice) {
    if (!isUpright(toDevice))
        return rect;
    const QRectF mapped = toDevice.mapRect(rect);
    const QPointF corner(std::round(mapped.left()), std::round(mapped.top()));
    const QSizeF size(std::max(1.0, std::round(mapped.right()) - corner.x()),
                      std::max(1.0, std::round(mapped.bottom()) - corner.y()));
    return toDevice.inverted().mapRect(QRectF(corner, size));
}

bool fillOnDevicePixels(QPainter& painter, const QRectF& rect, const QBrush& brush) {
    const QRect pixels = devicePixels(rect, painter.deviceTransform());
    // A span has at least one pixel, so null means a refused transform, not an empty rectangle.
    if (pixels.isNull())
        return false;
    // The device transform takes in the picture's pixel ratio, which the painter applies beneath its own transform.
    const double ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.fillRect(pixels, brush);
    painter.restore();
    return true;
}

QRectF onDevicePixels(const QRectF& rect, const QTransform& toDevice) {
    const QRect pixels = devicePixels(rect, toDevice);
    return pixels.isNull() ? rect : toDevice.inverted().mapRect(QRectF(pixels));
}

} // namespace tendrel
