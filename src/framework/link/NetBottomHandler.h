#pragma once

#include "framework/link/Packet.h"

#include <variant>

namespace tendrel {

/// A packet as it travelled: its body is still masked, and lies in the reader's buffer until it is given more bytes.
struct RawPacket {
    PackHead head;
    QByteArrayView body;
};

/// Cuts a byte stream into packets and one-byte messages, the same ones however the stream was split.
class NetBottomHandler {
public:
    static constexpr quint32 MSG_LEN_MAX = 32'768;

    /// Whose bytes are read. A repeat login starts with any character, so the two sides frame differently.
    enum class Sender { Server, App };
    using Unit = std::variant<char, RawPacket>;

    explicit NetBottomHandler(Sender sender = Sender::Server) : sender_(sender) {}

    void append(const QByteArray& bytes);
    /// The next whole unit, or none while more bytes are needed.
    std::optional<Unit> next();

    /// Part of a packet has arrived.
    bool isMidPacket() const { return isOversized_ || position_ < buffer_.size(); }
    /// A header announced a body above the limit. Nothing more is read from this stream.
    bool isOversized() const { return isOversized_; }

private:
    bool isMessage(char mark) const;

    Sender sender_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool isOversized_ = false;
};

} // namespace tendrel
