/*
 * Checks the packaged pictures and sounds themselves rather than any code that uses them. One test
 * goes through the texture atlases region by region, the other through the word bank frame by
 * frame.
 */
#include "platform/io/Files.h"
#include "platform/io/Xml.h"
#include "support/TestRuntime.h"
#include "support/Testing.h"

#include <QImage>
#include <QRegion>

namespace tendrel {
namespace {

QString packaged(const QString& path) {
    return runtime().directories().application + "/assets/sdcard/ovu/" + path;
}

QRect boundsOf(const XmlElement& region) {
    const auto number = [&](const char* key) { return region.attribute(key).toInt(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

bool isBlank(const QImage& picture) {
    QImage blank(picture.size(), picture.format());
    blank.fill(Qt::transparent);
    return picture == blank;
}

TEST(PackagedArt, HasEveryRegionDrawnOnItsSheetAndClearOfItsNeighbours) {
    TestRuntime device;
    for (const QString atlas : {"tendrel/textures/tendrel", "tendrel/textures/chat"}) {
        const QImage sheet(packaged(atlas + ".png"));
        const auto regions = XmlElement::parse(readFile(packaged(atlas + ".xml")).value()).value().children;
        // Without this an atlas that lists no regions would pass unchecked.
        ASSERT_THAT(regions, Not(IsEmpty()));

        QRegion taken;
        for (const XmlElement& region : regions) {
            SCOPED_TRACE(region.attribute("name").toStdString());
            // The margin keeps a region one pixel off the sheet's edge and, as taken holds padded
            // boxes, two pixels from its neighbours. A region at x 0 starts at -1 and fails.
            const QRect padded = boundsOf(region) + QMargins(1, 1, 1, 1);
            EXPECT_TRUE(sheet.rect().contains(padded));
            EXPECT_FALSE(taken.intersects(padded));
            EXPECT_FALSE(isBlank(sheet.copy(boundsOf(region))));
            taken += padded;
        }
    }
}

TEST(PackagedArt, HasAWordBankThatCanBeCutAtAnyFrame) {
    TestRuntime device;
    // A frame takes 144 * 128000 / 32000 = 576 bytes, without padding.
    constexpr qsizetype FRAME_BYTES = 576;
    const QByteArray bank = readFile(packaged("media/sounds/words.mp3")).value();
    ASSERT_GT(bank.size(), 0);
    ASSERT_EQ(bank.size() % FRAME_BYTES, 0);

    for (qsizetype at = 0; at < bank.size(); at += FRAME_BYTES) {
        ASSERT_EQ(bank.mid(at, 3).toHex(), "fffb98") << "not MPEG-1 Layer III at 128 kbit/s and 32 kHz";
        // The nine bits after the four-byte header say how many bytes of sound data the frame
        // takes from earlier ones. Any value but 0 would leave a cut at this frame without part of
        // its data.
        const int borrowedBytes = bank.mid(at + 4, 2).toHex().toInt(nullptr, 16) >> 7;
        ASSERT_EQ(borrowedBytes, 0);
    }
}

} // namespace
} // namespace tendrel
