#pragma once

#include "support/Testing.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tendrel {

/// A loopback port that neither takes nor refuses a connect, because its queue is full.
class DeafListener {
public:
    DeafListener() {
        listener_.setListenBacklogSize(0);
        listener_.listen(QHostAddress::LocalHost);
        listener_.pauseAccepting();
        filler_.connectToHost(QHostAddress::LocalHost, port());
        EXPECT_TRUE(filler_.waitForConnected());
    }

    quint16 port() const { return listener_.serverPort(); }

private:
    QTcpServer listener_;
    QTcpSocket filler_;
};

} // namespace tendrel
