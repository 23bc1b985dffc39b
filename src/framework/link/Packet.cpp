#include "framework/link/Packet.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace tendrel {
namespace {

constexpr QByteArrayView MAGIC = "VQRT";
constexpr qsizetype BYTE_MAX = 255;
constexpr qsizetype OPER_ID_OFFSET = 4;
constexpr qsizetype REQ_CNT_OFFSET = 8;
constexpr qsizetype DATA_LEN_OFFSET = 12;

bool isShort(const QByteArray& field) {
    return field.size() <= BYTE_MAX;
}

void writeHead(const PackHead& head, QByteArray& packet) {
    packet[0] = head.cDatType;
    packet[1] = head.cCmdType;
    packet[2] = char(head.byPkgCnt);
    packet[3] = char(head.byPkgIdx);
    qToLittleEndian(head.dwOperID, packet.data() + OPER_ID_OFFSET);
    qToLittleEndian(head.dwReqCnt, packet.data() + REQ_CNT_OFFSET);
    qToLittleEndian(quint32(packet.size() - PackHead::LEN), packet.data() + DATA_LEN_OFFSET);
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
    qToLittleEndian<quint32>(server + client + sector, keyByte_.data());
    qToLittleEndian<quint32>((server - client) | sector, keyByte_.data() + sizeof(quint32));
}

void Mask::apply(std::span<char> body) const {
    // A whole key at a time: every byte of a download passes through here.
    quint64 key = 0;
    std::memcpy(&key, keyByte_.data(), sizeof key);
    for (; body.size() >= sizeof key; body = body.subspan(sizeof key)) {
        quint64 word = 0;
        std::memcpy(&word, body.data(), sizeof word);
        word ^= key;
        std::memcpy(body.data(), &word, sizeof word);
    }
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = char(body[i] ^ keyByte_[i]);
}

bool fitsPacket(const QByteArrayList& fields) {
    return fields.isEmpty() || (fields.size() <= BYTE_MAX && std::all_of(fields.begin(), fields.end() - 1, isShort));
}

QByteArray encodePacket(const PackHead& head, const QByteArrayList& fields, const Mask& mask) {
    if (!fitsPacket(fields))
        throw PacketTooBig();

    QByteArray packet(PackHead::LEN, '\0');
    packet.append(MAGIC).append(char(fields.size()));
    for (const auto& field : fields)
        packet.append(char(isShort(field) ? field.size() : 0)).append(field).append('\0');
    writeHead(head, packet);
    mask.apply({packet.data() + PackHead::LEN, std::size_t(packet.size() - PackHead::LEN)});
    return packet;
}

std::optional<QByteArrayList> decodeBody(QByteArray body, const Mask& mask) {
    mask.apply({body.data(), std::size_t(body.size())});
    if (body.size() <= MAGIC.size() || !body.startsWith(MAGIC))
        return std::nullopt;

    const qsizetype count = quint8(body.at(MAGIC.size()));
    QByteArrayList fields;
    fields.reserve(count);
    for (auto rest = QByteArrayView(body).sliced(MAGIC.size() + 1); !rest.isEmpty();) {
        // Besides its bytes a field has a length byte and a terminator. The last one's length byte means nothing.
        const qsizetype room = rest.size() - 2;
        const qsizetype length = fields.size() == count - 1 ? room : quint8(rest.front());
        if (room < 0 || length > room)
            return std::nullopt;
        fields.append(rest.sliced(1, length).toByteArray());
        rest = rest.sliced(length + 2);
    }
    fields.resize(std::max(count, fields.size()));
    return fields;
}

} // namespace tendrel
