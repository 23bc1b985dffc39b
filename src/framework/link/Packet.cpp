/*
 * Converts between lists of fields and masked packets. appendPacket() checks the limits, sizes the
 * output once and masks each piece as it copies it in; decodeBody() unmasks a whole body and cuts
 * it up again. Both rest on one layout: a clear header of 16 bytes, then a masked body of magic,
 * field count and, for each field, a length byte, its bytes and a zero.
 */
#include "framework/link/Packet.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tendrel {
namespace {

constexpr QByteArrayView MAGIC = "VQRT";
// The most that the one-byte field count and a one-byte field length can hold.
constexpr qsizetype BYTE_MAX = 255;
constexpr qsizetype OPER_ID_OFFSET = 4;
constexpr qsizetype REQ_CNT_OFFSET = 8;
constexpr qsizetype DATA_LEN_OFFSET = 12;

bool isShort(const QByteArray& field) {
    return field.size() <= BYTE_MAX;
}

void writeHead(const PackHead& head, quint32 dataLength, char* packet) {
    packet[0] = head.cDatType;
    packet[1] = head.cCmdType;
    packet[2] = char(head.byPkgCnt);
    packet[3] = char(head.byPkgIdx);
    qToLittleEndian(head.dwOperID, packet + OPER_ID_OFFSET);
    qToLittleEndian(head.dwReqCnt, packet + REQ_CNT_OFFSET);
    qToLittleEndian(dataLength, packet + DATA_LEN_OFFSET);
}

} // namespace

PackHead PackHead::read(QByteArrayView bytes) {
    return {.cDatType = bytes[0],
            .cCmdType = bytes[1],
            .byPkgCnt = quint8(bytes[2]),
            .byPkgIdx = quint8(bytes[3]),
            .dwOperID = qFromLittleEndian<quint32>(bytes.data() + OPER_ID_OFFSET),
            .dwReqCnt = qFromLittleEndian<quint32>(bytes.data() + REQ_CNT_OFFSET),
            .dwDataLen = qFromLittleEndian<quint32>(bytes.data() + DATA_LEN_OFFSET)};
}

Mask::Mask(RandomKeyData key, quint32 sector) {
    const auto [server, client] = key;
    // The arithmetic wraps at 32 bits, and both halves are stored little-endian, so the key bytes
    // are the same on any host.
    qToLittleEndian<quint32>(server + client + sector, keyTwice_.data());
    qToLittleEndian<quint32>((server - client) | sector, keyTwice_.data() + sizeof(quint32));
    std::memcpy(keyTwice_.data() + KEY_LENGTH, keyTwice_.data(), KEY_LENGTH);
}

void Mask::apply(QByteArrayView from, char* to, qsizetype offset) const {
    // Every byte of a download passes through here, 128 to a step in vector registers, which every target has: the
    // loop's own count and jump are then a fifth of its instructions, where at 64 to a step they were a quarter.
    using Lanes = quint64 __attribute__((vector_size(16)));
    constexpr std::size_t STEP = 8 * sizeof(Lanes);
    // Lines the key up with the body: bytes from offset 13 on start at key byte 5 and go on with
    // 6, 7, 0. The start is at most 7, so the eight bytes read from it stay inside the doubled
    // key.
    const char* const turned = keyTwice_.data() + std::size_t(offset) % KEY_LENGTH;
    quint64 key = 0;
    std::memcpy(&key, turned, sizeof key);
    const Lanes keys = {key, key};

    const char* source = from.data();
    const auto size = std::size_t(from.size());
    std::size_t i = 0;
    // Each lane is loaded before it is stored, so `to` may be the source itself, as when a body is
    // masked in place. Going through memcpy, neither pointer needs to be aligned.
    const auto flip = [&](std::size_t at) {
        Lanes lanes;
        std::memcpy(&lanes, source + at, sizeof lanes);
        lanes ^= keys;
        std::memcpy(to + at, &lanes, sizeof lanes);
    };
    const auto flipStep = [&]<std::size_t... lane>(std::index_sequence<lane...>) {
        (flip(i + lane * sizeof(Lanes)), ...);
    };
    for (; i + STEP <= size; i += STEP)
        flipStep(std::make_index_sequence<STEP / sizeof(Lanes)>());
    // Steps of 128 and of 8 are both multiples of the key length, so the key never has to be
    // turned again. 300 bytes take two steps of 128, five words of 8 and 4 single bytes.
    for (; i + sizeof key <= size; i += sizeof key) {
        quint64 word = 0;
        std::memcpy(&word, source + i, sizeof word);
        word ^= key;
        std::memcpy(to + i, &word, sizeof word);
    }
    for (; i < size; ++i)
        to[i] = char(source[i] ^ turned[i % KEY_LENGTH]);
}

bool fitsPacket(const QByteArrayList& fields) {
    return fields.isEmpty() || (fields.size() <= BYTE_MAX && std::all_of(fields.begin(), fields.end() - 1, isShort));
}

bool fitsPacket(const Fields& fields, const QString& lastEncoding) {
    if (fields.size() > BYTE_MAX)
        return false;
    // All but the last travel in GBK, which spends at most two bytes on a UTF-16 unit.
    const bool isSurelyShort =
        fields.isEmpty() || std::all_of(fields.begin(), fields.end() - 1, [](const Field& field) {
            return field.isBytes() ? isShort(field.bytes()) : field.text().size() * 2 <= BYTE_MAX;
        });
    // Encoding settles the doubtful cases: 127 units take at most 254 bytes, but 128 might take
    // 256, or just 128 if all are ASCII.
    return isSurelyShort || fitsPacket(encodeFields(fields, lastEncoding));
}

QByteArray encodePacket(const PackHead& head, const QByteArrayList& fields, const Mask& mask) {
    QByteArray packet;
    appendPacket(packet, head, fields, mask);
    return packet;
}

void appendPacket(QByteArray& out, const PackHead& head, const QByteArrayList& fields, const Mask& mask) {
    if (!fitsPacket(fields))
        throw PacketTooBig();

    // The 1 is the count byte, the 2 below a field's length byte and terminator: fields of 2 and 0
    // bytes make 4 + 1 + 4 + 2 = 11.
    qsizetype bodyLength = MAGIC.size() + 1;
    for (const auto& field : fields)
        bodyLength += field.size() + 2;
    const qsizetype start = out.size();
    out.resize(start + PackHead::LEN + bodyLength);
    writeHead(head, quint32(bodyLength), out.data() + start);

    // Masked on the way in, so that a chunk's bytes are gone over once.
    char* const body = out.data() + start + PackHead::LEN;
    qsizetype written = 0;
    // `written` is both the place and the mask offset, so masking piece by piece gives the same
    // bytes as masking the body whole.
    const auto put = [&](QByteArrayView bytes) {
        mask.apply(bytes, body + written, written);
        written += bytes.size();
    };
    const auto putByte = [&](qsizetype byte) {
        const char clear = char(byte);
        put({&clear, 1});
    };
    put(MAGIC);
    putByte(fields.size());
    for (const auto& field : fields) {
        // After the check above only the last field can be long. Its length is written as 0, and
        // decodeBody() works it out from what remains.
        putByte(isShort(field) ? field.size() : 0);
        put(field);
        putByte(0);
    }
}

std::optional<QByteArrayList> decodeBody(QByteArrayView masked, const Mask& mask) {
    QByteArray body(masked.size(), Qt::Uninitialized);
    mask.apply(masked, body.data());
    if (body.size() <= MAGIC.size() || !body.startsWith(MAGIC))
        return std::nullopt;

    const qsizetype count = quint8(body.at(MAGIC.size()));
    QByteArrayList fields;
    fields.reserve(count);
    for (auto rest = QByteArrayView(body).sliced(MAGIC.size() + 1); !rest.isEmpty();) {
        // Besides its bytes a field has a length byte and a terminator. The last one's length byte means nothing.
        const qsizetype room = rest.size() - 2;
        // A count of 0 makes this false for every field, so each is then cut by its own length
        // byte.
        const bool isLast = fields.size() == count - 1;
        const qsizetype length = isLast ? room : quint8(rest.front());
        if (room < 0 || length > room)
            return std::nullopt;
        if (isLast) {
            // It holds nearly all of a chunk's bytes, so it keeps the body's storage: cutting its front copies nothing.
            const qsizetype start = rest.data() + 1 - body.constData();
            body.truncate(start + length);
            fields.append(std::move(body.remove(0, start)));
            // `rest` looked into the storage just given away, so the loop must not test it again.
            break;
        }
        fields.append(rest.sliced(1, length).toByteArray());
        rest = rest.sliced(length + 2);
    }
    // A body that ends early is filled up with empty fields: a count of 3 with two present gives
    // three. The maximum keeps fields found under a count of 0.
    fields.resize(std::max(count, fields.size()));
    return fields;
}

} // namespace tendrel
