/*
 * Checks the conversions between text and bytes, numbers or dates, and two byte algorithms,
 * against fixed expected results. Much of it concerns input that does not fit: characters an
 * encoding lacks, numbers out of range, days that do not exist. Some functions report such input
 * as no result, while others substitute, clamp or return 0.
 */
#include "platform/io/Crc32.h"
#include "platform/io/Dates.h"
#include "platform/io/Encoding.h"
#include "platform/io/Numbers.h"
#include "platform/io/Rc4.h"
#include "support/Testing.h"

#include <cmath>
#include <limits>

namespace tendrel {
namespace {

TEST(Encoding, CarriesNamesBeyondGb2312AndMarksWhatGbkLacks) {
    EXPECT_EQ(toGbk(u"王小明 A"), QByteArray::fromHex("cdf5d0a1c3f72041"));
    EXPECT_EQ(fromGbk(toGbk(u"李喆堃")), "李喆堃");
    // The emoji is two UTF-16 units but must become one question mark, not two.
    EXPECT_EQ(toGbk(u"a한b😀c"), "a?b?c");
    EXPECT_EQ(encodeText(u"明", "utf-8"), "明");
    // An unknown encoding name falls back to UTF-8.
    EXPECT_EQ(decodeText("明", "no such encoding"), "明");
}

TEST(Encoding, TellsWhatItCannotCarry) {
    for (const auto* text : {u"", u"abc 123", u"王小明", u"李喆堃，。", u"①"})
        EXPECT_TRUE(canEncodeText(text)) << QString::fromUtf16(text).toStdString();
    // "€" would go as 0x80, a byte of one vendor's extension that GBK lacks, and the marks of direction and byte order
    // as nothing at all.
    for (const auto* text : {u"问😀题", u"𠀀", u"✓", u"a한b", u"€", u"5€", u"\u202A1001\u202C", u"\uFEFF1001"})
        EXPECT_FALSE(canEncodeText(text)) << QString::fromUtf16(text).toStdString();
    EXPECT_TRUE(canEncodeText(u"问😀题", "utf-8"));
}

TEST(Encoding, ABrokenCharacterDoesNotSpoilTheNextText) {
    // The input ends in d0, the first half of a character. Were that byte remembered, it would
    // join the c3 of the next text and spoil it. What follows the whole character here is left
    // open.
    EXPECT_TRUE(fromGbk(QByteArray::fromHex("cdf5d0")).startsWith("王"));
    EXPECT_EQ(fromGbk(QByteArray::fromHex("c3f7")), "明");
}

TEST(Numbers, EveryTextHasAResult) {
    constexpr auto NONE = std::nullopt;
    // An integer is read from the start of the text and may stop early, while a number needs the
    // whole text: "+3kg" gives 3 and nothing, "1e3" gives 1 and 1000. Integers too large are
    // clamped, but a number too large for a double is none.
    const struct {
        QString text;
        std::optional<qint64> integer;
        std::optional<double> number;
    } cases[] = {
        {"", NONE, NONE},
        {"abc", NONE, NONE},
        {"-", NONE, NONE},
        {"+-1", NONE, NONE},
        {" 007 ", 7, 7},
        {"-12.9", -12, -12.9},
        {"+3kg", 3, NONE},
        {"1e3", 1, 1000},
        {"1e999", 1, NONE},
        {"nan", NONE, NONE},
        {"inf", NONE, NONE},
        {"1,000", 1, NONE},
        {"9223372036854775807", std::numeric_limits<qint64>::max(), 9223372036854775807.0},
        {"-9223372036854775806", -9223372036854775806, -9223372036854775806.0},
        {"99999999999999999999", std::numeric_limits<qint64>::max(), 1e20},
    };
    for (const auto& [text, integer, number] : cases) {
        EXPECT_EQ(parseInteger(text), integer) << qPrintable(text);
        // The Latin-1 overload must agree with the UTF-16 one.
        EXPECT_EQ(parseInteger(QLatin1StringView(text.toLatin1())), integer) << qPrintable(text);
        EXPECT_EQ(parseNumber(text), number) << qPrintable(text);
    }
    // This is -2^32, whose low 32 bits are all zero, so plain narrowing would give 0 where the
    // smallest int is expected.
    EXPECT_EQ(toInt(u"-4294967296"), std::numeric_limits<int>::min());
    // The text is read as a whole number with its exponent, cut towards zero and clamped to int.
    // Text that is not entirely a number gives 0, unlike parseInteger, which finds 3 in "+3kg".
    const std::pair<QString, int> wholes[] = {{"1e3", 1000},
                                              {" -12.9 ", -12},
                                              {"+3kg", 0},
                                              {"", 0},
                                              {"99999999999999999999", std::numeric_limits<int>::max()}};
    for (const auto& [text, whole] : wholes)
        EXPECT_EQ(toWholeNumber(text), whole) << qPrintable(text);
    // Converting a double that does not fit an int is undefined in C++, so large values must be
    // clamped and NaN be given a result of its own.
    EXPECT_EQ(truncateToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(truncateToInt(std::nan("")), 0);
}

TEST(Numbers, AreWrittenWithoutNeedlessDigitsOrExponents) {
    EXPECT_EQ(formatNumber(2.0), "2");
    EXPECT_EQ(formatNumber(2.1), "2.1");
    // Negative zero loses its sign.
    EXPECT_EQ(formatNumber(-0.0), "0");
    EXPECT_EQ(formatNumber(13800000000.0), "13800000000");
}

TEST(Dates, OnlyRealDaysAndTimesAreRead) {
    const QDateTime moment({2024, 2, 29}, {9, 5, 7});
    for (const QString text : {"20240229-090507", "20240229 09:05:07"})
        EXPECT_EQ(parseDateTime(text), moment);
    // Each of these breaks one rule. 2023 has no 29 February, hour 24 is refused,
    // "2024022-9090507" has the right length with its dash misplaced, and "+229" must not pass as
    // a signed number.
    for (const QString text : {"", "20240229", "20230229-090507", "20240229-240000", "2024022-9090507",
                               "abcd0229-090507", "20240229-0905", "2024+229-090507"})
        EXPECT_FALSE(parseDateTime(text)) << qPrintable(text);
    // SS stands for hundredths of a second in two digits, so 70ms ends the text as "07".
    EXPECT_EQ(formatDate(moment.addMSecs(70), "yyyyMMddHHmmssSS"), "2024022909050707");
}

TEST(Ciphers, MatchThePublishedVectors) {
    // Each call goes on from the checksum of the part before, so the three pieces, one of them
    // empty, must give the well-known CRC-32 check value of "123456789".
    EXPECT_EQ(crc32Of("6789", crc32Of({}, crc32Of("12345"))), 0xCBF43926);
    EXPECT_EQ(rc4("Key", "Plaintext"), QByteArray::fromHex("BBF316E8D940AF0AD3"));
    EXPECT_FALSE(rc4("", "Plaintext"));
}

} // namespace
} // namespace tendrel
