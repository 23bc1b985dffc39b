/*
 * Lengths in points are turned into whole device pixels, and these tests fix the rules for it:
 * lines keep one thickness, neighbours meet without gap or overlap, and nothing shrinks to zero.
 * The first three work on pixelSpan() and realRect() with plain numbers. The last draws a list on
 * a device of fractional scale and checks the same rules in the finished picture.
 */
#include "platform/display/DevicePixels.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

constexpr double PHONE_SCALES[] = {1.5, 1.75, 2, 2.625, 3.5};

TEST(DevicePixels, GiveALineOneThicknessOfAtLeastOnePixelWhereverItLies) {
    // Pixels are points times scale, rounded, and at least 1: one point gives 2 at 1.75 and 3 at
    // 2.625, while a quarter point at 1.5 would be 0.375 and still gets 1.
    const struct {
        double points;
        int pixels[std::size(PHONE_SCALES)];
    } lines[] = {{1, {2, 2, 2, 3, 4}}, {0.5, {1, 1, 1, 1, 2}}, {0.25, {1, 1, 1, 1, 1}}};
    for (const auto& [points, pixels] : lines) {
        for (size_t i = 0; i < std::size(PHONE_SCALES); ++i) {
            // Steps of an eighth are exact in binary, so the loop meets the same fractions in each
            // point.
            for (double top = 0; top < 3; top += 0.125) {
                const PixelSpan span = pixelSpan(top, points, PHONE_SCALES[i]);
                EXPECT_EQ(span.length, pixels[i]) << points << " at " << top << " by " << PHONE_SCALES[i];
                EXPECT_NEAR(span.start, top * PHONE_SCALES[i], 1.5) << points << " at " << top;
            }
        }
    }
}

TEST(DevicePixels, LetAreasThatMeetStillMeetAndKeepARowsLineInsideIt) {
    for (const double scale : {0.765625, 0.875, 1.53125, 1.75, 2.625}) {
        for (double top = 0; top < 200; top += 52.5) {
            const PixelSpan row = pixelSpan(top, 52.5, scale);
            // The next row starts at the very point where this one ends, so both must round that
            // edge to the same pixel.
            const PixelSpan next = pixelSpan(top + 52.5, 52.5, scale);
            EXPECT_EQ(row.start + row.length, next.start) << top << " by " << scale;
            const PixelSpan line = pixelSpan(top + 52, 0.5, scale);
            EXPECT_GE(line.start, row.start);
            // The line covers the last half point of the row. Made at least a pixel thick, it has
            // to grow upwards, or it would stick out into the next row.
            EXPECT_EQ(line.start + line.length, row.start + row.length) << top << " by " << scale;
        }
    }
}

TEST(DevicePixels, TakeInEveryPixelOfAPictureThatSpansTheScreen) {
    // A 640-pixel row on a 490-pixel screen: rounded down, its last column would show what lies behind it.
    EXPECT_EQ(realRect({0, 0, 640, 220}, 490.0 / 640), QRect(0, 0, 490, 168));
    // Edges are rounded, not sizes: 221 becomes 169.2 and 441 becomes 337.6, so it runs from 169
    // to 338. That is 169 high, one more than the same height at 0.
    EXPECT_EQ(realRect({0, 221, 640, 220}, 490.0 / 640), QRect(0, 169, 490, 169));
    // Both edges, 1.5 and 2, round to 2; the width is still kept at one pixel.
    EXPECT_EQ(realRect({3, 0, 1, 1}, 0.5), QRect(2, 0, 1, 1));
}

/// A list's rows on a screen of 1.53 pixels a point, each with a hairline at its bottom as rows and menus draw them:
/// a rectangle, and a picture made for the screen, such as the menus' packed rows.
TEST(DevicePixels, DrawEveryLineOfAListAtFullStrengthAndNoSeamOnAScreenOfFractionalScale) {
    TestDevice device(QSize(490, 870));
    const QColor line(0xC9C9C9);
    constexpr double ROW = 52.5;
    constexpr int ROWS = 10;
    Shape sheet;
    // Drawn at twice the size: 200 by 105 with a line of 1, which HALF_SCALE shows as 100 by 52.5
    // with a line of 0.5.
    sheet.drawRect({0, 0, 200, ROW * 2}, Qt::white).drawRect({0, ROW * 2 - 1, 200, 1}, line);
    const Texture picture =
        Texture(drawToBitmap(sheet, {0, 0, 201, int(ROW * 2) + 1})).region({0, 0, 200, int(ROW * 2)});
    for (int i = 0; i < ROWS; ++i) {
        auto& row = stage().gpuRoot().add<Sprite>();
        row.setY(10 + ROW * i);
        row.add<Quad>(100, ROW, Qt::white);
        row.add<Quad>(100, 0.5, line).setY(ROW - 0.5);
        row.add<Image>(picture, HALF_SCALE).setX(100);
    }
    const QImage shot = device.picture();
    // The list covers 15.3 to 819.2 pixels. The scan stays inside, from 16 to 818, so that the
    // ground around it does not count as a seam.
    const int top = int(10 * 1.53125) + 1;
    const int bottom = int((10 + ROW * ROWS) * 1.53125) - 1;
    // One column through the rectangles, which end at pixel 153, and one through the pictures
    // beside them.
    for (const int x : {76, 229}) {
        int lines = 0;
        for (int y = top; y <= bottom; ++y) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel == Qt::white)
                continue;
            EXPECT_EQ(pixel, line) << x << ", " << y;
            // White above each line pixel means that no line is two pixels thick.
            EXPECT_EQ(shot.pixelColor(x, y - 1), Qt::white) << x << ", " << y;
            ++lines;
        }
        EXPECT_EQ(lines, ROWS) << x;
    }
}

} // namespace
} // namespace tendrel
