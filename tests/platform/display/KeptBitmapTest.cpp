/*
 * Puts bitmaps into a KeptBitmap and expects the same format, pixel ratio, size and bytes back.
 * Drawings in one opaque ink, or fully transparent, must also cost less than half of their pixels,
 * while a second colour or an opaque format must not.
 */
#include "platform/display/KeptBitmap.h"

#include "support/Testing.h"

#include <QPainter>

namespace tendrel {
namespace {

/// Antialiased text and a disc in `ink`, and `other` in a corner when that is not transparent.
QImage drawing(QColor ink, QColor other = Qt::transparent) {
    QImage bitmap(60, 30, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(Qt::transparent);
    // At ratio 2 the 60 by 30 pixels measure 30 by 15 for the painter, so the text box below ends
    // exactly at the right and bottom edges.
    bitmap.setDevicePixelRatio(2);
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setBrush(ink);
    painter.drawEllipse(QRectF(1.3, 2.1, 9.4, 9.7));
    painter.drawText(QRectF(12, 0, 18, 15), "Ag");
    // Filling with the default transparent colour blends to no change, which leaves the drawing in
    // one ink.
    painter.fillRect(QRectF(0, 0, 1, 1), other);
    return bitmap;
}

void expectSameBytes(const QImage& back, const QImage& bitmap) {
    EXPECT_EQ(back.format(), bitmap.format());
    EXPECT_EQ(back.devicePixelRatio(), bitmap.devicePixelRatio());
    // This one is fatal because the loop reads as many rows from `back` as `bitmap` has.
    ASSERT_EQ(back.size(), bitmap.size());
    for (int y = 0; y < bitmap.height(); ++y)
        ASSERT_EQ(QByteArrayView(back.constScanLine(y), back.bytesPerLine()),
                  QByteArrayView(bitmap.constScanLine(y), bitmap.bytesPerLine()))
            << "line " << y;
}

TEST(KeptBitmap, GivesBackTheSameBytes) {
    // Antialiased drawing in some colours is not exactly one colour at each coverage, and is then kept whole.
    for (const QColor ink : {QColor(0x33, 0x99, 0xcc), QColor(200, 40, 90, 128)})
        expectSameBytes(KeptBitmap(drawing(ink)).bitmap(), drawing(ink));

    const struct {
        QImage bitmap;
        bool isCompact;
    } cases[] = {
        {drawing(Qt::white), true},
        {drawing(Qt::black), true},
        {drawing(Qt::transparent), true},
        {drawing(Qt::black, Qt::red), false},
        {[] {
             QImage opaque(8, 8, QImage::Format_RGB32);
             opaque.fill(Qt::green);
             return opaque;
         }(),
         false},
    };
    for (const auto& [bitmap, isCompact] : cases) {
        const KeptBitmap kept(bitmap);
        expectSameBytes(kept.bitmap(), bitmap);
        // The drawings take 60 * 30 * 4 = 7200 bytes, so a compact one must cost less than 3600.
        EXPECT_EQ(kept.cost() < bitmap.sizeInBytes() / 2, isCompact);
    }
}

} // namespace
} // namespace tendrel
