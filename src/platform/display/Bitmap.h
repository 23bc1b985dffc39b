#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

// A bitmap is a QImage measured in nominal pixels. Its device pixel ratio, the "detail", says how many real pixels
// stand behind each, so that pictures made at two pixels per point are sharp on any screen.

namespace tendrel {

class DisplayObject;

/// Pictures are made at two nominal pixels per point, and shown at this scale.
inline constexpr double HALF_SCALE = 0.5;

/// The detail at which a bitmap shown at half scale has one real pixel per pixel of this screen.
double screenDetail();

QImage transparentBitmap(QSize size, double detail);
QSize nominalSize(const QImage& bitmap);
/// The real pixels behind a nominal rectangle: its edges at the nearest real ones, as a shape's edges are drawn, and at
/// least one pixel. Rectangles that do not overlap never share a pixel, and rectangles that meet still meet.
QRect realRect(const QRect& nominal, double detail);

/// Draws an object and its visible children, placed, scaled and faded as in its parent. `area` is in the parent's
/// coordinates.
QImage drawToBitmap(const DisplayObject& object, const QRect& area, double detail = screenDetail());

/// Multiplies every pixel by the colour: white takes the colour, black stays black.
void tint(QImage& bitmap, const QColor& color);

QColor withAlpha(QColor color, double alpha);

} // namespace tendrel
