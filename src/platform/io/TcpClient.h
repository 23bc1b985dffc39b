#pragma once

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Signal.h"

#include <QByteArray>
#include <QString>

class QTcpSocket;

namespace tendrel {

/// One TCP connection at a time. A listener may close, reconnect or destroy the client.
class TcpClient {
public:
    TcpClient();
    ~TcpClient();

    Signal<> connected;
    /// Everything that has arrived since the last time.
    Signal<const QByteArray&> received;
    /// The peer closed the connection; all that it sent has been received.
    Signal<> closed;
    /// The connect failed or timed out, or the connection broke.
    Signal<> failed;

    /// Closes the connection that was open.
    void connectTo(const QString& host, int port, Duration timeout = 10s);
    /// Raises no signal, and nothing more is heard of that connection.
    void close();
    bool isConnected() const { return isConnected_; }
    /// Why the connection failed last, in the system's words.
    const QString& failure() const { return failure_; }

    /// Sends at once, without waiting to fill a segment. Does nothing unless connected.
    void write(QByteArrayView bytes);

private:
    void receive();
    void handleConnected();
    void endWith(Signal<>& reason);

    std::unique_ptr<QTcpSocket> socket_;
    bool isConnected_ = false;
    QString failure_;
    Scope timers_;
};

} // namespace tendrel
