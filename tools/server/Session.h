#pragma once

#include "framework/link/NetBottomHandler.h"
#include "server/Answer.h"

#include <QTcpSocket>

#include <deque>

namespace tendrel {

class StandInServer;

namespace standin {

/// One connection: unmasks what the app sends, and pays out each answer batch by batch.
class Session final : public QObject {
public:
    /// Lives as a child of the socket, which goes when it is closed.
    Session(StandInServer& server, QTcpSocket& socket);

    void send(const Request& request, const Answer& answer);

private:
    void read();
    void handleMessage(char mark);
    void handlePacket(const RawPacket& packet);
    std::optional<QByteArrayList> unmask(const RawPacket& packet);

    void sendBatch();
    void trickle();

    StandInServer& server_;
    QTcpSocket& socket_;
    NetBottomHandler reader_{NetBottomHandler::Sender::App};

    RandomKeyData key_;
    quint32 sector_ = 0;
    std::optional<quint32> operatorId_;

    /// Each waits for a "continue", but for the first. The last holds the end of the answer.
    std::deque<QByteArray> batches_;
    QByteArray ending_;
    QByteArray trickling_;
    std::optional<Fault> fault_;
};

} // namespace standin
} // namespace tendrel
