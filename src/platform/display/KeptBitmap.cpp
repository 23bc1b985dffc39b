/*
 * Stores a premultiplied bitmap as one colour and an 8-bit alpha map when the two can rebuild it
 * exactly, and otherwise keeps it as it came. The constructor guesses the colour from the densest
 * pixel, then proves the guess against every pixel. Reading back looks each alpha up in the same
 * table of shades. A null coverage_ is the sign that whole_ holds the bitmap.
 */
#include "platform/display/KeptBitmap.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tendrel {
namespace {

/// The premultiplied pixels of `colour` at every coverage.
std::array<QRgb, 256> shades(QRgb colour) {
    std::array<QRgb, 256> shade{};
    for (int alpha = 0; alpha < 256; ++alpha)
        shade[alpha] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
    return shade;
}

/// The colour of the densest pixel, which every other pixel must be at its own coverage.
QRgb likelyColour(const QImage& bitmap) {
    QRgb densest = 0;
    const int width = bitmap.width();
    const int height = bitmap.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (qAlpha(line[x]) > qAlpha(densest)) {
                densest = line[x];
                if (qAlpha(densest) == 255)
                    return densest;
            }
    }
    // Below full alpha this is an estimate, since premultiplying rounds; a wrong one merely makes
    // coverageOf give up. A fully transparent bitmap yields 0, which passes.
    return qUnpremultiply(densest);
}

std::optional<QImage> coverageOf(const QImage& bitmap, QRgb colour) {
    const auto shade = shades(colour);
    QImage coverage(bitmap.size(), QImage::Format_Alpha8);
    if (coverage.isNull())
        return std::nullopt;
    const int width = bitmap.width();
    const int height = bitmap.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
        uchar* out = coverage.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // The match must be exact: red at alpha 128 has to be 0x80800000. One stray pixel
            // rejects the whole bitmap, as alpha alone could not bring it back.
            if (shade[qAlpha(line[x])] != line[x])
                return std::nullopt;
            out[x] = uchar(qAlpha(line[x]));
        }
    }
    return coverage;
}

} // namespace

KeptBitmap::KeptBitmap(const QImage& bitmap) {
    if (bitmap.format() == QImage::Format_ARGB32_Premultiplied && !bitmap.isNull()) {
        colour_ = likelyColour(bitmap);
        if (auto coverage = coverageOf(bitmap, colour_)) {
            coverage_ = std::move(*coverage);
            // The new image starts at ratio 1, so the ratio is carried over here and again in
            // bitmap().
            coverage_.setDevicePixelRatio(bitmap.devicePixelRatio());
            return;
        }
    }
    whole_ = bitmap;
}

QImage KeptBitmap::bitmap() const {
    if (coverage_.isNull())
        return whole_;
    QImage bitmap(coverage_.size(), QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull())
        return bitmap;
    const auto shade = shades(colour_);
    const int width = bitmap.width();
    const int height = bitmap.height();
    for (int y = 0; y < height; ++y) {
        const uchar* line = coverage_.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        std::transform(line, line + width, out, [&shade](uchar alpha) { return shade[alpha]; });
    }
    bitmap.setDevicePixelRatio(coverage_.devicePixelRatio());
    return bitmap;
}

qsizetype KeptBitmap::cost() const {
    return coverage_.isNull() ? whole_.sizeInBytes() : coverage_.sizeInBytes();
}

} // namespace tendrel
