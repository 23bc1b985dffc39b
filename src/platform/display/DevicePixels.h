#pragma once

#include <QBrush>
#include <QRectF>
#include <QTransform>

class QPainter;

// Lines and edges land on whole device pixels, or a screen of 1.5 or 1.75 pixels a point smears them over two rows
// at partial strength, or loses them between two.

namespace tendrel {

/// The whole device pixels of a span on one axis.
struct PixelSpan {
    int start = 0;
    int length = 0;

    bool operator==(const PixelSpan&) const = default;
};

/// A span of fewer device pixels than this is a line.
inline constexpr double LINE_PIXELS = 4;

/// Where a span of `length` from `start` lands at `scale` device pixels a unit. The edges of an area go each to the
/// nearest pixel edge, so that areas that meet still meet. A line keeps one thickness wherever it lies, its own
/// rounded but at least one pixel, and ends where an area would end: a row's line at its bottom stays above the next
/// row, which is drawn after it.
PixelSpan pixelSpan(double start, double length, double scale);

/// The whole device pixels of a rectangle that an upright transform maps into them; null for a turned or mirrored one.
QRect devicePixels(const QRectF& rect, const QTransform& toDevice);
/// The rectangle, in its own coordinates, with its edges at the nearest device pixel edges, as an area's: a picture
/// shown there pixel for pixel has each of its pixels on one of the screen's, and pictures that meet still meet.
/// Unchanged for a turned or mirrored transform.
QRectF onPixelEdges(const QRectF& rect, const QTransform& toDevice);
/// Fills the rectangle's device pixels; returns false, and fills nothing, where the painter is turned or mirrored.
bool fillOnDevicePixels(QPainter& painter, const QRectF& rect, const QBrush& brush);
/// The rectangle, in its own coordinates, that covers exactly those pixels; unchanged where there are none.
QRectF onDevicePixels(const QRectF& rect, const QTransform& toDevice);

} // namespace tendrel
