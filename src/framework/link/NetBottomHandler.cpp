/*
 * Buffers arriving bytes and cuts units off their front: append() first discards what next() has
 * handed out, and next() moves position_ on only past a whole unit.
 */
#include "framework/link/NetBottomHandler.h"

namespace tendrel {

void NetBottomHandler::append(const QByteArray& bytes) {
    if (isOversized_)
        return;
    // With nothing left over, the new array is shared instead of copied.
    if (position_ == buffer_.size())
        buffer_ = bytes;
    else
        buffer_.remove(0, position_).append(bytes);
    position_ = 0;
}

std::optional<NetBottomHandler::Unit> NetBottomHandler::next() {
    const auto waiting = QByteArrayView(buffer_).sliced(position_);
    if (waiting.isEmpty())
        return std::nullopt;
    if (isMessage(waiting.front()))
        return buffer_.at(position_++);
    if (waiting.size() < PackHead::LEN)
        return std::nullopt;

    const auto head = PackHead::read(waiting);
    // Judged before the body is waited for: 32,768 passes, while 32,769 stops the stream for good,
    // as append() then ignores its input.
    isOversized_ = head.dwDataLen > MSG_LEN_MAX;
    if (isOversized_ || waiting.size() - PackHead::LEN < head.dwDataLen)
        return std::nullopt;
    position_ += PackHead::LEN + head.dwDataLen;
    return RawPacket{head, waiting.sliced(PackHead::LEN, head.dwDataLen)};
}

bool NetBottomHandler::isMessage(char mark) const {
    if (sender_ == Sender::Server)
        return mark != WireMark::PACKET;
    return mark == WireMark::CONTINUE || mark == WireMark::STOP;
}

} // namespace tendrel
