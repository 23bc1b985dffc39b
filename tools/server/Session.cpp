#include "server/Session.h"

#include "server/StandInServer.h"
#include "server/commands/Logins.h"
#include "shared/names/CmdStr.h"

#include <algorithm>
#include <span>

namespace tendrel::standin {
namespace {

constexpr int MAX_BATCH = 255;

/// A login spells its header in characters, where a request has the counts 1 and 1.
bool isLogin(const PackHead& head) {
    return head.byPkgCnt != 1 || head.byPkgIdx != 1;
}

bool cutsAnswerShort(std::optional<Fault> fault) {
    return fault && fault != Fault::SplitBytes;
}

/// Enough for the packets of these rows, so that their batch is allocated once: a download's are large.
qsizetype roomFor(std::span<const Fields> rows) {
    constexpr qsizetype TEXT_FIELD = 64;
    qsizetype room = 0;
    for (const auto& row : rows) {
        room += PackHead::LEN + TEXT_FIELD;
        for (const auto& field : row)
            room += field.isBytes() ? field.bytes().size() + 2 : TEXT_FIELD;
    }
    return room;
}

/// Turns an answer into the bytes that travel.
struct PacketWriter {
    const PackHead& request;
    Mask mask;

    QByteArray packet(const Fields& fields, char kind) const {
        QByteArray bytes;
        append(bytes, fields, kind);
        return bytes;
    }

    void append(QByteArray& bytes, const Fields& fields, char kind, int count = 1, int index = 1) const {
        const PackHead head{.cCmdType = kind,
                            .byPkgCnt = quint8(count),
                            .byPkgIdx = quint8(index),
                            .dwOperID = request.dwOperID,
                            .dwReqCnt = request.dwReqCnt};
        appendPacket(bytes, head, encodeFields(fields), mask);
    }

    /// The last batch is the open one, to which the ending belongs; it may be empty.
    std::deque<QByteArray> batches(const Answer& answer) const {
        const int total = int(answer.rowPackets.size());
        const int sound = cutsAnswerShort(answer.fault) ? std::min(answer.faultAfterRows, total) : total;
        const int size = answer.batchSize > 0 ? answer.batchSize : MAX_BATCH;
        std::deque<QByteArray> batches(1);
        for (int row = 0; row < sound; ++row) {
            const int index = row % size;
            if (index == 0)
                batches.back().reserve(roomFor({&answer.rowPackets[row], std::size_t(std::min(size, sound - row))}));
            // A count that the rows never reach keeps the batch open.
            const int count = answer.batchSize > 0 ? std::min(size, total - row + index) : MAX_BATCH;
            append(batches.back(), answer.rowPackets[row], PackHead::MANY_REPLIES, count, index);
            if (index == count - 1)
                batches.emplace_back();
        }
        return batches;
    }

    QByteArray ending(const Answer& answer) const {
        switch (answer.fault.value_or(Fault::SplitBytes)) {
        case Fault::ErrorStatus:
            return ending(Answer::error(Answer::FAULT_MESSAGE));
        case Fault::OneByteError:
            return {1, WireMark::FAILURE};
        case Fault::Silence:
        case Fault::Close:
            return {};
        case Fault::Garbage:
            return "HTTP/1.1 502 Bad Gateway\r\n\r\n";
        case Fault::Oversized:
            return ending(Answer::single({QByteArray(NetBottomHandler::MSG_LEN_MAX, 'x')}));
        case Fault::Truncated: {
            auto whole = packet(answer.endPacket, answer.isSingle ? PackHead::ONE_REPLY : PackHead::MANY_REPLIES);
            return whole.first(whole.size() / 2);
        }
        case Fault::SplitBytes:
            break;
        }
        return packet(answer.endPacket, answer.isSingle ? PackHead::ONE_REPLY : PackHead::MANY_REPLIES);
    }
};

} // namespace

Session::Session(StandInServer& server, QTcpSocket& socket) : QObject(&socket), server_(server), socket_(socket) {
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, true);
    connect(&socket_, &QTcpSocket::readyRead, this, &Session::read);
    connect(&socket_, &QTcpSocket::disconnected, &socket_, &QObject::deleteLater);
}

void Session::send(const Request& request, const Answer& answer) {
    const PacketWriter writer{request.head, {key_, sector_}};
    batches_ = writer.batches(answer);
    ending_ = writer.ending(answer);
    batches_.back() += ending_;
    fault_ = answer.fault;

    if (isLogin(request.head) && !cutsAnswerShort(fault_) && answer.endPacket.value(0).text() == Answer::OK) {
        operatorId_ = answer.endPacket.value(Logins::OPERATOR_ID_FIELD).text().toUInt();
        key_.dwRandomServer = answer.endPacket.value(Logins::SERVER_KEY_FIELD).text().toUInt();
    }
    sendBatch();
}

void Session::read() {
    reader_.append(socket_.readAll());
    while (const auto unit = reader_.next()) {
        if (const auto* mark = std::get_if<char>(&*unit))
            handleMessage(*mark);
        else
            handlePacket(std::get<RawPacket>(*unit));
    }
    if (reader_.isOversized())
        socket_.disconnectFromHost();
}

void Session::handleMessage(char mark) {
    server_.messages_.append(mark);
    if (batches_.empty())
        return;
    if (mark == WireMark::STOP)
        batches_ = {ending_};
    sendBatch();
}

void Session::handlePacket(const RawPacket& packet) {
    batches_.clear();
    const auto fields = unmask(packet);
    const Request request{packet.head, fields.value_or(QByteArrayList())};
    if (fields && isLogin(packet.head) == (request.command() == CmdStr::CHK_PASSWD))
        server_.receive(*this, request);
    else
        send(request, Answer::failure(Fault::OneByteError));
}

std::optional<QByteArrayList> Session::unmask(const RawPacket& packet) {
    if (!isLogin(packet.head)) {
        sector_ = packet.head.dwReqCnt;
        return operatorId_ == packet.head.dwOperID ? decodeBody(packet.body, {key_, sector_}) : std::nullopt;
    }

    operatorId_.reset();
    for (const auto& ticket : server_.state<Logins>().ticketsFor(packet.head)) {
        if (auto fields = decodeBody(packet.body, {ticket.key, ticket.sector});
            fields && fields->value(Logins::CLIENT_KEY_FIELD).toUInt() == ticket.key.dwRandomClient) {
            key_ = ticket.key;
            sector_ = ticket.sector;
            return fields;
        }
    }
    return std::nullopt;
}

void Session::sendBatch() {
    const auto bytes = std::move(batches_.front());
    batches_.pop_front();
    if (socket_.state() != QAbstractSocket::ConnectedState)
        return;

    const bool wasTrickling = !trickling_.isEmpty();
    if (wasTrickling || fault_ == Fault::SplitBytes) {
        trickling_ += bytes;
        if (!wasTrickling)
            trickle();
        return;
    }
    socket_.write(bytes);
    socket_.flush();
    if (batches_.empty() && fault_ == Fault::Close)
        socket_.disconnectFromHost();
}

void Session::trickle() {
    socket_.write(trickling_.first(1));
    socket_.flush();
    trickling_.remove(0, 1);
    // One byte to a pass of the event loop, so that the app reads each by itself.
    if (!trickling_.isEmpty())
        QMetaObject::invokeMethod(this, &Session::trickle, Qt::QueuedConnection);
}

} // namespace tendrel::standin
