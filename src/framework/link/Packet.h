#pragma once

#include "platform/runtime/Error.h"
#include "shared/records/Field.h"

#include <QByteArray>
#include <QByteArrayList>

#include <array>
#include <optional>
#include <span>

namespace tendrel {

/// The first byte of everything on the wire. All but `PACKET` are whole messages.
struct WireMark {
    static constexpr char PACKET = 'C';
    static constexpr char CONTINUE = '8';
    static constexpr char STOP = '4';
    static constexpr char FAILURE = 'E';
};

/// The header of a packet, which travels in clear. A login uses its first four bytes as characters.
struct PackHead {
    static constexpr qsizetype LEN = 16;
    static constexpr char MANY_REPLIES = 'N';
    static constexpr char ONE_REPLY = '1';

    char cDatType = WireMark::PACKET;
    char cCmdType = MANY_REPLIES;
    quint8 byPkgCnt = 1;
    quint8 byPkgIdx = 1;
    quint32 dwOperID = 0;
    quint32 dwReqCnt = 0;
    quint32 dwDataLen = 0;

    /// Reads the first `LEN` bytes.
    static PackHead read(QByteArrayView bytes);

    bool isSingleReply() const { return cCmdType != MANY_REPLIES; }
    bool endsAnswer() const { return isSingleReply() || (byPkgCnt == 1 && byPkgIdx == 1); }
    bool endsBatch() const { return !endsAnswer() && byPkgIdx == byPkgCnt - 1; }
};

/// The two key values that a login agrees on.
struct RandomKeyData {
    quint32 dwRandomServer = 0;
    quint32 dwRandomClient = 0;
};

/// The XOR mask over a packet's body. The sector is the request counter, or the login's own.
class Mask {
public:
    Mask(RandomKeyData key, quint32 sector);

    /// Masks a clear body, and unmasks a masked one.
    void apply(std::span<char> body) const { apply(QByteArrayView(body.data(), body.size()), body.data()); }
    /// The same from one place to another, for bytes that lie `offset` bytes into the body.
    void apply(QByteArrayView from, char* to, qsizetype offset = 0) const;

private:
    static constexpr std::size_t KEY_LENGTH = 8;

    /// The key bytes twice over, so that the key may be read from any of its bytes on.
    std::array<char, 2 * KEY_LENGTH> keyTwice_{};
};

/// Thrown for fields that no packet can carry.
struct PacketTooBig : Error {
    PacketTooBig() : Error("data is too big!!!!!") {}
};

/// At most 255 fields, of which only the last may be longer than 255 bytes.
bool fitsPacket(const QByteArrayList& fields);
/// The same for fields as they are sent, the last in `lastEncoding`. Every chunk request asks this, so the fields are
/// encoded only where their length alone cannot tell.
bool fitsPacket(const Fields& fields, const QString& lastEncoding = CN_GB);

/// The whole packet as it travels; `head.dwDataLen` is worked out here. Throws `PacketTooBig`.
QByteArray encodePacket(const PackHead& head, const QByteArrayList& fields, const Mask& mask);
/// The same, behind what `out` holds. Throws `PacketTooBig`, leaving `out` as it was.
void appendPacket(QByteArray& out, const PackHead& head, const QByteArrayList& fields, const Mask& mask);

/// The fields of a masked body; none when its magic is wrong or its lengths run past its end.
std::optional<QByteArrayList> decodeBody(QByteArrayView masked, const Mask& mask);

} // namespace tendrel
