#include "platform/io/TcpClient.h"

#include "support/DeafListener.h"
#include "support/TestRuntime.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tendrel {
namespace {

struct Tcp : Test, Owner {
    Tcp() {
        server.listen(QHostAddress::LocalHost);
        client->connected.connect(*this, [this] { events.append("connected"); });
        client->received.connect(*this, [this](const QByteArray& bytes) { received += bytes; });
        client->closed.connect(*this, [this] { events.append("closed"); });
        client->failed.connect(*this, [this] { events.append("failed"); });
    }

    QTcpSocket& accept() {
        client->connectTo("127.0.0.1", server.serverPort());
        EXPECT_TRUE(device.waitUntil([this] { return client->isConnected() && server.hasPendingConnections(); }));
        return *server.nextPendingConnection();
    }

    TestRuntime device;
    QTcpServer server;
    std::unique_ptr<TcpClient> client = std::make_unique<TcpClient>();
    QStringList events;
    QByteArray received;
};

TEST_F(Tcp, AllThatThePeerSentArrivesBeforeItsClose) {
    QTcpSocket& peer = accept();
    client->write("hello");
    ASSERT_TRUE(device.waitUntil([&] { return peer.bytesAvailable() == 5; }));

    const QByteArray answer(8 << 20, 'x');
    peer.write(answer);
    peer.disconnectFromHost();
    ASSERT_TRUE(device.waitUntil([&] { return events.contains("closed"); }));

    EXPECT_EQ(received.size(), answer.size());
    EXPECT_THAT(events, ElementsAre("connected", "closed"));
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Tcp, AConnectThatFailsSaysSoOnceAndOnlyInALaterEvent) {
    const int port = server.serverPort();
    server.close();
    for (const QString host : {"127.0.0.1", ""}) {
        events.clear();
        client->connectTo(host, port);
        EXPECT_THAT(events, IsEmpty());
        ASSERT_TRUE(device.waitUntil([&] { return !events.isEmpty(); }));
        device.advance(60s);
        EXPECT_THAT(events, ElementsAre("failed"));
    }
}

TEST_F(Tcp, AConnectThatGetsNoAnswerTimesOut) {
    const DeafListener deaf;
    client->connectTo("127.0.0.1", deaf.port(), 10s);
    device.advance(9999ms);
    EXPECT_THAT(events, IsEmpty());
    device.advance(1ms);
    EXPECT_THAT(events, ElementsAre("failed"));
}

TEST_F(Tcp, MayBeDestroyedByItsOwnListener) {
    QTcpSocket& peer = accept();
    client->received.connect(*this, [this] { client.reset(); });
    peer.write("last");
    peer.disconnectFromHost();

    ASSERT_TRUE(device.waitUntil([&] { return !client; }));
    EXPECT_THAT(events, ElementsAre("connected"));
}

} // namespace
} // namespace tendrel
