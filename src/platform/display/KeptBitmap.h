#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

namespace tendrel {

/// A bitmap put away for later. One of a single colour, as texts and most drawings are, keeps only its coverage, in a
/// quarter of the memory, and comes back the same to the byte.
class KeptBitmap {
public:
    explicit KeptBitmap(const QImage& bitmap);

    QImage bitmap() const;
    /// The bytes that this holds.
    qsizetype cost() const;

private:
    /// Set when the bitmap is not of one colour.
    QImage whole_;
    QImage coverage_;
    /// Not premultiplied.
    QRgb colour_ = 0;
};

} // namespace tendrel
