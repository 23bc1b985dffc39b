#pragma once

#include "framework/link/NetBottomHandler.h"
#include "server/Answer.h"

#include <QTcpSocket>

#include <deque>
#include <functional>

namespace tendrel {

class StandInServer;

namespace standin {

/// One connection: unmasks what the app sends, and pays out each answer batch by batch.
class Session final : public QObject {
public:
    /// Lives as a child of the socket, which goes when it is closed.
    Session(StandInServer& server, QTcpSocket& socket);

    void send(const Request& request, const Answer& answer);
    /// Sends the next row of an answer that trickles.
    void trickle();

private:
    void read();
    void handleMessage(char mark);
    void handlePacket(const RawPacket& packet);
    std::optional<QByteArrayList> unmask(const RawPacket& packet);

    void sendBatch();
    void sendByteByByte();

    StandInServer& server_;
    QTcpSocket& socket_;
    NetBottomHandler reader_{NetBottomHandler::Sender::App};

    RandomKeyData key_;
    quint32 sector_ = 0;
    std::optional<quint32> operatorId_;

    /// Each waits for a "continue", but for the first. The last holds the end of the answer.
    std::deque<QByteArray> batches_;
    QByteArray ending_;
    QByteArray splitting_;
    /// What goes out again for each "continue" once the batches have gone: an answer that pages for ever.
    std::deque<QByteArray> page_;
    std::function<QByteArray()> trickling_;
    std::optional<Fault> fault_;
};

} // namespace standin
} // namespace tendrel
