/*
 * Checks that Pictures decodes to the same pixels as QImage, gives null for broken input, and
 * gives the right picture after a decode begun ahead, whether that is asked for by path or by
 * content. Pictures are made in memory, and written to a temporary folder where a path is needed.
 */
#include "platform/display/Pictures.h"

#include "support/Testing.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace tendrel {
namespace {

/// A picture with a transparent corner, saved in the format given.
QByteArray encoded(const char* format) {
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(0, 0, Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    picture.save(&buffer, format);
    return bytes;
}

TEST(Pictures, DecodesWhatTheImageLibraryReads) {
    for (const char* format : {"PNG", "BMP", "JPG"}) {
        const QImage expected = QImage::fromData(encoded(format));
        const QImage picture = Pictures::decode(encoded(format));
        ASSERT_FALSE(picture.isNull()) << format;
        // The decoded picture may be in another pixel format than QImage's own choice, so it is
        // converted before comparing.
        EXPECT_EQ(picture.convertToFormat(expected.format()), expected) << format;
    }
    EXPECT_TRUE(Pictures::decode("\x89PNG\r\n\x1a\n but cut short").isNull());
    EXPECT_TRUE(Pictures::decode("no picture at all").isNull());
}

TEST(Pictures, HandsOverWhatWasDecodedAheadToTheFileOrItsBytes) {
    const QTemporaryDir folder;
    const QByteArray bytes = encoded("PNG");
    const QImage expected = Pictures::decode(bytes);
    for (const QString name : {"loaded.png", "decoded.png"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closing flushes what QFile has buffered, so that the decode begun next finds the whole
        // file.
        file.close();
        Pictures::decodeAhead(file.fileName());
    }
    // One file is asked for by its path and the other by its bytes alone, and both must give the
    // picture.
    EXPECT_EQ(Pictures::load(folder.filePath("loaded.png")), expected);
    EXPECT_EQ(Pictures::decode(bytes), expected);
    EXPECT_TRUE(Pictures::load(folder.filePath("missing.png")).isNull());
}

TEST(Pictures, GivesADecodeBegunAheadOnlyForTheBytesOfItsFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("launch.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(encoded("PNG")) > 0);
    file.close();
    Pictures::decodeAhead(path);
    // As long as the file, but another picture.
    QByteArray other = encoded("PNG");
    // The four bytes before a PNG chunk's name hold its length. Setting them to 0xffffffff makes
    // the picture undecodable without changing its size, so a match by size alone would wrongly
    // give the picture decoded ahead.
    other.replace(other.indexOf("IDAT") - 4, 4, QByteArray(4, '\xff'));
    EXPECT_TRUE(Pictures::decode(other).isNull());
    EXPECT_EQ(Pictures::load(path), Pictures::decode(encoded("PNG")));
}

} // namespace
} // namespace tendrel
