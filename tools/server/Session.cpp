/*
 * Talks to one app over one socket. Incoming bytes are split into one-byte marks and packets; a
 * packet is unmasked and goes to the server, and its answer goes out through `send`. That turns
 * the answer into masked batches in `batches_`: the first leaves at once, the others wait for the
 * app's marks. `key_`, set by a login, masks both directions, so a login has to succeed before
 * other requests are understood.
 */
#include "server/Session.h"

#include "server/StandInServer.h"
#include "server/commands/Logins.h"
#include "shared/names/CmdStr.h"

#include <algorithm>
#include <span>

namespace tendrel::standin {
namespace {

// The count travels in one byte. An open batch states 255 and has to stop short of its 255th row,
// which would complete it.
constexpr int MAX_BATCH = 255;

/// A login spells its header in characters, where a request has the counts 1 and 1.
bool isLogin(const PackHead& head) {
    return head.byPkgCnt != 1 || head.byPkgIdx != 1;
}

bool cutsAnswerShort(std::optional<Fault> fault) {
    return fault && !isWhole(*fault);
}

/// What an answer that never ends repeats: its rows, or a row of its end.
Answer endlessPage(Answer answer) {
    if (answer.rowPackets.empty()) {
        auto row = answer.endPacket.mid(1);
        row.prepend("001");
        answer.rowPackets.push_back(std::move(row));
    }
    // An endless answer needs closed batches. Without a size, up to 254 rows would sit in the open
    // batch, which `send` drops.
    if (answer.batchSize <= 0)
        answer.batchSize = 8;
    // Left in, the fault would make `batches` stop after `faultAfterRows` rows, by default before
    // the first.
    answer.fault.reset();
    return answer;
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
    PackHead request;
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
        // Ten rows in batches of 8 make a batch of 8, one of 2 and an empty one for the ending.
        // With a fault after 3 rows the count still says 8, as it is taken from all the rows; the
        // batch stays open, and the fault follows in it without a "continue".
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
        // No fault is treated like SplitBytes, whose ending is the plain end packet too.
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
            const auto whole = end(answer);
            return whole.first(whole.size() / 2);
        }
        case Fault::EndTwice:
            return end(answer).repeated(2);
        case Fault::StrayBytes:
            return end(answer) + "HTTP/1.1 502 Bad Gateway\r\n\r\n";
        case Fault::PagesForever:
        case Fault::Trickles:
            return {};
        case Fault::SplitBytes:
        case Fault::TricklesBytes:
            break;
        }
        return end(answer);
    }

    QByteArray end(const Answer& answer) const {
        return packet(answer.endPacket, answer.isSingle ? PackHead::ONE_REPLY : PackHead::MANY_REPLIES);
    }

    /// A row in a batch that never ends, as the `number`th of them.
    QByteArray openRow(const Fields& row, int number) const {
        QByteArray bytes;
        // Indexes run from 0 to 253, as 254 would be the last of 255 and close the batch.
        append(bytes, row, PackHead::MANY_REPLIES, MAX_BATCH, number % (MAX_BATCH - 1));
        return bytes;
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
    fault_ = answer.fault;
    trickling_ = {};
    if (fault_ == Fault::Trickles) {
        const auto page = endlessPage(answer);
        trickling_ = [writer, rows = page.rowPackets, number = 0]() mutable {
            const auto& row = rows[std::size_t(number) % rows.size()];
            return writer.openRow(row, number++);
        };
        return trickle();
    }
    if (fault_ == Fault::PagesForever) {
        page_ = writer.batches(endlessPage(answer));
        // All the rows went into closed batches, so the open one dropped here is empty.
        // `handleMessage` refills `batches_` from `page_` when a "continue" finds it used up.
        page_.pop_back();
        batches_ = page_;
        return sendBatch();
    }
    page_.clear();
    batches_ = writer.batches(answer);
    ending_ = writer.ending(answer);
    batches_.back() += ending_;
    if (fault_ == Fault::TricklesBytes) {
        // The first batch goes out 16 bytes at a time: 40 bytes make pieces of 16, 16 and 8. The
        // other batches are dropped below, so a "continue" finds nothing to send.
        trickling_ = [rest = batches_.front()]() mutable {
            constexpr qsizetype PIECE = 16;
            const QByteArray piece = rest.first(std::min(PIECE, rest.size()));
            rest.remove(0, piece.size());
            return piece;
        };
        batches_.clear();
        return trickle();
    }

    // The batches are already masked with the ticket's key, so the server key in this answer
    // counts from the next request on. A login that is refused or cut short leaves the operator
    // unset.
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
    if (batches_.empty() && mark == WireMark::CONTINUE)
        batches_ = page_;
    if (batches_.empty())
        return;
    if (mark == WireMark::STOP)
        batches_ = {ending_};
    sendBatch();
}

void Session::handlePacket(const RawPacket& packet) {
    // A new packet ends the previous answer. `page_` goes as well, or a "continue" would bring its
    // rows back.
    batches_.clear();
    page_.clear();
    trickling_ = {};
    const auto fields = unmask(packet);
    const Request request{packet.head, fields.value_or(QByteArrayList())};
    // Header and command have to agree: a login header with another command, or the login command
    // under counts of 1 and 1, gets the one-byte error, as does a packet that cannot be unmasked.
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

    // Until a login succeeds, no operator is known, and the comparison above fails for whatever ID
    // a request names.
    operatorId_.reset();
    for (const auto& ticket : server_.state<Logins>().ticketsFor(packet.head)) {
        // Decoding with the wrong ticket may still yield fields, so a ticket is accepted when the
        // client key inside the body equals its own.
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
    // The queue must not be empty: `send` puts in at least one batch, and `handleMessage` returns
    // early when there is none.
    const auto bytes = std::move(batches_.front());
    batches_.pop_front();
    if (socket_.state() != QAbstractSocket::ConnectedState)
        return;

    // While earlier bytes are still going out one by one, new ones join their tail, even if the
    // new answer has no such fault, so the order holds. The running chain of calls sends them; a
    // second chain would end up reading from an empty buffer.
    const bool wasSplitting = !splitting_.isEmpty();
    if (wasSplitting || fault_ == Fault::SplitBytes) {
        splitting_ += bytes;
        if (!wasSplitting)
            sendByteByByte();
        return;
    }
    socket_.write(bytes);
    socket_.flush();
    // disconnectFromHost first lets buffered bytes go out, so the sound rows still reach the app.
    if (batches_.empty() && fault_ == Fault::Close)
        socket_.disconnectFromHost();
}

void Session::sendByteByByte() {
    socket_.write(splitting_.first(1));
    socket_.flush();
    splitting_.remove(0, 1);
    // One byte to a pass of the event loop, so that the app reads each by itself.
    if (!splitting_.isEmpty())
        QMetaObject::invokeMethod(this, &Session::sendByteByByte, Qt::QueuedConnection);
}

void Session::trickle() {
    if (!trickling_ || socket_.state() != QAbstractSocket::ConnectedState)
        return;
    socket_.write(trickling_());
    socket_.flush();
}

} // namespace tendrel::standin
