/*
 * Checks packets byte for byte in both directions: encoding against pinned hex, decoding through a
 * ReplyReader. packet() encodes fields under MASK, packetWithBody() wraps a body written by hand,
 * and read() feeds arrivals to one reader and has describe() turn each event into a short string
 * to compare. A body is "VQRT", a count byte, then the fields, each with a length byte before it
 * and a zero behind it.
 */
#include "framework/link/PackData.h"
#include "framework/link/ReplyReader.h"
#include "support/Testing.h"

namespace tendrel {
namespace {

// The pinned bytes were worked out apart from this code.
const Mask MASK({123'456'789, 2'000'000'001}, 2);
// The header's 0x1a announces 26 body bytes: 5 for "VQRT" and the count, then fields of 3, 4, 0
// and 6 bytes with 2 more around each. The mask is an XOR: "V" is 0x56, and with the mask byte
// 0x18 it becomes the 0x4e that opens the body.
const auto PINNED_ROW =
    QByteArray::fromHex("434e020196000000020000001a0000004e30c32a123a16a02961954f26091790186197b3e3e98753ef61");

QByteArray packet(const QByteArrayList& fields, PackHead head = {}) {
    return encodePacket(head, fields, MASK);
}

// Replaces only the lowest byte of the header's length, so a body must stay below 256 bytes.
QByteArray packetWithBody(QByteArray body) {
    MASK.apply({body.data(), std::size_t(body.size())});
    return packet({}).first(PackHead::LEN).replace(12, 1, QByteArray(1, char(body.size()))) + body;
}

QString describe(const ReplyReader::Event& event) {
    const auto* package = std::get_if<ReplyReader::Package>(&event);
    if (!package)
        return "data error";
    const auto& data = package->data;
    QStringList fields;
    for (const auto& field : data.result)
        fields.append(field.isBytes() ? "0x" + field.bytes().toHex() : field.text());
    return fields.join('|') + data.type + (data.isEnd ? " end" : "") + (data.isBreak ? " break" : "") +
           (data.isErr ? " err" : "") + (package->raisesError ? " shown" : "");
}

QStringList read(const QByteArrayList& arrivals, const ReplyFormat& format = {MASK}) {
    // One reader takes all the arrivals, because a packet cut in two must wait in it for its other
    // half.
    ReplyReader reader;
    QStringList events;
    for (const auto& bytes : arrivals)
        for (reader.append(bytes); const auto event = reader.next(format);)
            events.append(describe(*event));
    return events;
}

TEST(Packet, OfAFirstLoginHasThePinnedBytes) {
    PackData pack{.key = {3'000'000'007, 2'000'000'001}};
    pack.setALogin();
    // The key's client number travels as ten decimal digits. The fields hold 17 + 7 + 8 + 10 + 0
    // bytes, and with 2 around each and 5 in front that makes 57, the 0x39 of the header.
    EXPECT_EQ(pack.toByte({"ABLOGIN.ChkPasswd", "default", "abcdefgh", pack.key.dwRandomClient, ""}, CN_GB).toHex(),
              "433130310000000000000000390000005ea3577e03dbdb7944bd426348e4d95363a2645975bdfe3b0f96604c67bff64f08fa6448"
              "65aeff5d6f9a052034faaa0b38c2351a36fb9a3b08");
}

TEST(Packet, OfARequestHasThePinnedBytes) {
    PackData pack{.head = {.dwOperID = 150, .dwReqCnt = 2}, .key = {123'456'789, 2'000'000'001}};
    pack.setALogin();
    // After this call the header opens with 43 4e 01 01, where the login's opens with 43 31 30 31.
    pack.set1N();
    EXPECT_EQ(pack.toByte({"USERCX.SearchStudent(gdgz)", "*", "小明"}, CN_GB).toHex(),
              "434e010196000000020000002a0000004e30c32a152373c35d33d226386a43f16a02f92d624c42f57615b919725e5cb91860bb7e"
              "12e98753ef61");
}

TEST(Mask, TurnsEachByteByItsPlaceInTheBodyHoweverTheBodyIsCut) {
    const QByteArray zeros(300, '\0');
    QByteArray whole(zeros.size(), Qt::Uninitialized);
    MASK.apply(zeros, whole.data());
    for (qsizetype i = 0; i < whole.size(); ++i)
        ASSERT_EQ(whole[i], whole[i % 8]) << i;
    for (qsizetype cut = 0; cut <= zeros.size(); ++cut) {
        QByteArray pieces(zeros.size(), Qt::Uninitialized);
        MASK.apply(zeros.first(cut), pieces.data());
        // The last argument is the piece's place in the body. Without it the mask would start
        // anew: after a cut at 3, the next byte would be turned by 0x18 instead of 0x7e.
        MASK.apply(zeros.sliced(cut), pieces.data() + cut, cut);
        ASSERT_EQ(pieces, whole) << cut;
    }
}

TEST(Packet, LetsOnlyItsLastFieldExceed255Bytes) {
    const QByteArray longest(255, 'a');
    // One byte holds the number of fields and one the length of a field before the last, so 255 is
    // the most for both.
    for (const QByteArrayList& fields : {QByteArrayList{longest, "", QByteArray(300, '\0')}, QByteArrayList(255, "x")})
        EXPECT_EQ(decodeBody(packet(fields).sliced(PackHead::LEN), MASK), fields);
    EXPECT_THROW(packet({longest + 'a', ""}), PacketTooBig);
    EXPECT_THROW(packet(QByteArrayList(256, "x")), PacketTooBig);
}

TEST(Packet, WritesOnlyItsLastFieldInTheSendEncoding) {
    EXPECT_THAT(encodeFields({"明", 12, 0.5, QByteArray("\xff"), "明"}, "utf-8"),
                ElementsAre("\xc3\xf7", "12", "0.5", "\xff", "明"));
}

TEST(ReplyReader, ReadsThePinnedRowInEachEncoding) {
    EXPECT_THAT(read({PINNED_ROW}), ElementsAre("001|1001||王小明 break"));
    EXPECT_THAT(read({PINNED_ROW}, {MASK, "byte"}), ElementsAre("001|0x31303031|0x|0xcdf5d0a1c3f7 break"));
    EXPECT_THAT(read({PINNED_ROW}, {MASK, CN_GB, {0, 1}}), ElementsAre("001|0x31303031||王小明 break"));
}

TEST(ReplyReader, JudgesAPacketByItsHeaderAndStatus) {
    // By its place, 1 of 2, this packet would be the last of a batch, a "break". ONE_REPLY makes
    // it an end instead.
    const PackHead single{.cCmdType = PackHead::ONE_REPLY, .byPkgCnt = 2, .byPkgIdx = 1};
    // 200 and 199 are above 127, so they also show that the place is read as unsigned.
    const PackHead row{.byPkgCnt = 200, .byPkgIdx = 0};
    const std::pair<QByteArray, const char*> cases[]{
        {packet({"001"}, row), "001"},
        {packet({"001"}, {.byPkgCnt = 200, .byPkgIdx = 199}), "001 break"},
        {packet({"001"}, {.byPkgCnt = 1, .byPkgIdx = 0}), "001 break"},
        {packet({"!!!"}), "!!! end"},
        {packet({"000"}, single), "000 end"},
        {packet({"001"}, single), "001 end shown"},
        {packet({"0"}, single), "0 end shown"},
        {packet({"M10"}, single), "M10 end err shown"},
        {packet({"E01"}, {.byPkgCnt = 1, .byPkgIdx = 0}), "E01 end err shown"},
        {"E", "E end"},
        {packetWithBody({"VQRT\3\1a\0", 8}), "a|| end"},
        {packetWithBody({"VQRT\0\1a\0\1b\0", 11}), "a|b end"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_THAT(read({bytes}), ElementsAre(expected));
}

TEST(ReplyReader, CallsWhatIsNotTheProtocolADataError) {
    // In turn: a lone byte other than "E", no body, a body too short for the mark, no count, a
    // wrong mark, a length of 5 with 2 bytes left, no closing zero, and a length with nothing
    // behind it. The explicit sizes keep a final zero that a plain literal would lose.
    for (const auto& bytes : {QByteArray("8"), packetWithBody(""), packetWithBody("E"), packetWithBody("VQRT"),
                              packetWithBody({"VQRX\1\1a\0", 8}), packetWithBody({"VQRT\2\5a\0", 8}),
                              packetWithBody("VQRT\2\1a"), packetWithBody("VQRT\1\1")})
        EXPECT_THAT(read({bytes}), ElementsAre("data error")) << bytes.toHex().data();
}

TEST(ReplyReader, ReadsNoBodyAboveTheLimitNorAnythingBehindIt) {
    // "VQRT", the count, the length byte and the closing zero take 7 bytes, so this body is
    // exactly MSG_LEN_MAX long.
    const QByteArray fullest(NetBottomHandler::MSG_LEN_MAX - 7, '0');
    EXPECT_THAT(read({packet({fullest}), "E"}), SizeIs(2));
    EXPECT_THAT(read({packet({fullest + '0'}), "E"}), IsEmpty());
}

TEST(ReplyReader, GivesTheSamePackagesForEverySplitOfAStream) {
    const auto stream = packet({"002", "C"}, {.byPkgCnt = 2, .byPkgIdx = 0}) + PINNED_ROW + "E" + packet({"!!!"}) + "E";
    const QStringList expected{"002|C", "001|1001||王小明 break", "E end", "!!! end", "E end"};
    // Two cuts give three arrivals, some of them empty, so a header, a body and a lone "E" are
    // each met at their edges and in between.
    for (qsizetype first = 0; first <= stream.size(); ++first)
        for (qsizetype second = first; second <= stream.size(); ++second)
            ASSERT_EQ(read({stream.first(first), stream.sliced(first, second - first), stream.sliced(second)}),
                      expected);
}

} // namespace
} // namespace tendrel
