#include "platform/io/TcpClient.h"

#include "platform/runtime/Runtime.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace tendrel {

TcpClient::TcpClient() = default;

TcpClient::~TcpClient() {
    close();
}

void TcpClient::connectTo(const QString& host, int port, Duration timeout) {
    close();
    socket_ = std::make_unique<QTcpSocket>();
    socket_->setProxy(QNetworkProxy::NoProxy);

    QObject::connect(socket_.get(), &QTcpSocket::connected, [this] { runtime().guard([this] { handleConnected(); }); });
    QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] { runtime().guard([this] { receive(); }); });
    QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        // Qt reports some errors from inside connectToHost() and flush(), where the caller expects no event.
        const bool byPeer = error == QAbstractSocket::RemoteHostClosedError;
        failure_ = socket_->errorString();
        runtime().post(timers_, [this, byPeer] { endWith(byPeer ? closed : failed); });
    });

    runtime().setTimeout(timers_, timeout, [this, timeout] {
        failure_ = QString("No answer within %1 s").arg(std::chrono::duration<double>(timeout).count());
        endWith(failed);
    });
    socket_->connectToHost(host, quint16(port));
}

void TcpClient::close() {
    timers_.clear();
    isConnected_ = false;
    if (!socket_)
        return;
    socket_->disconnect();
    socket_->abort();
    retire(std::move(socket_));
}

void TcpClient::write(QByteArrayView bytes) {
    if (!isConnected_ || socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(bytes.data(), bytes.size());
    socket_->flush();
}

void TcpClient::receive() {
    // Asked for all that is there, the socket hands over the block it read into, where readAll() would copy it.
    received.emit(socket_->read(socket_->bytesAvailable()));
}

void TcpClient::handleConnected() {
    timers_.clear();
    isConnected_ = true;
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, true);
    connected.emit();
}

void TcpClient::endWith(Signal<>& reason) {
    close();
    reason.emit();
}

} // namespace tendrel
