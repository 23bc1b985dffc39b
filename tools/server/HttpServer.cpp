/*
 * Plays a small web server on the event loop. A connection's bytes stay in its socket until they
 * parse as a whole request; that request is recorded and given to the handler with the longest
 * matching prefix, and the answer is written at once. Afterwards the connection is closed, left
 * silent, or kept in `trickles_`, from which `trickle` sends further pieces.
 */
#include "server/HttpServer.h"

#include "platform/runtime/Error.h"

#include <QSslServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace tendrel::standin {
namespace {

constexpr QByteArrayView HEAD_END = "\r\n\r\n";

QString valueIn(QByteArray encoded, const QString& key) {
    // A plus stands for a space in form encoding, but QUrlQuery leaves it as it is. It is replaced
    // before the percent codes are decoded, so "a+b%2Bc" reads as "a b+c".
    return QUrlQuery(encoded.replace('+', ' ')).queryItemValue(key, QUrl::FullyDecoded);
}

/// Nothing until the whole request has arrived.
std::optional<WebRequest> parse(const QByteArray& bytes) {
    const auto headSize = bytes.indexOf(HEAD_END);
    if (headSize < 0)
        return std::nullopt;

    const auto lines = QString::fromLatin1(bytes.first(headSize)).split("\r\n");
    const QUrl target(lines.front().section(' ', 1, 1));
    WebRequest request{.method = lines.front().section(' ', 0, 0),
                       .path = target.path(),
                       .query = target.query(QUrl::FullyEncoded).toLatin1(),
                       .body = bytes.sliced(headSize + HEAD_END.size())};
    for (const auto& line : lines.sliced(1))
        request.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();
    // The body may arrive after the head: with a stated length of 10 and 4 bytes here, the request
    // is not whole yet. Without the header the length reads as 0, so the head alone is enough.
    if (request.body.size() < request.header("content-length").toLongLong())
        return std::nullopt;
    return request;
}

QByteArray serialize(WebResponse response) {
    // `insert` leaves existing keys alone, so a handler's own headers win. The length is that of
    // the full body even if `cutAfter` sends less, so the app can tell that bytes are missing.
    response.headers.insert({{"Content-Type", response.contentType},
                             {"Content-Length", QString::number(response.body.size())},
                             {"Connection", "close"}});
    auto head = QString("HTTP/1.1 %1 %2").arg(response.status).arg(response.status < 400 ? "OK" : "Error");
    for (const auto& [name, value] : response.headers)
        head += "\r\n" + name + ": " + value;
    return head.toLatin1().append(HEAD_END) + response.body.left(response.cutAfter.value_or(response.body.size()));
}

} // namespace

QString WebRequest::header(const QString& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? QString() : found->second;
}

QString WebRequest::queryValue(const QString& key) const {
    return valueIn(query, key);
}

QString WebRequest::formValue(const QString& key) const {
    return valueIn(body, key);
}

WebResponse WebResponse::page(const QString& html, int status) {
    return {.status = status, .body = html.toUtf8(), .contentType = "text/html; charset=utf-8"};
}

HttpServer::HttpServer() : listener_(std::make_unique<QTcpServer>()) {
    listen();
}

HttpServer::HttpServer(const QSslConfiguration& tls) {
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(tls);
    listener_ = std::move(listener);
    listen();
}

void HttpServer::listen() {
    // QSslServer queues a socket as pending after its handshake, so the same code serves http and
    // https.
    QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        while (auto* socket = listener_->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    // No port is given, so the system picks a free one, which `url` reads back from the listener.
    if (!listener_->listen(QHostAddress::LocalHost))
        throw Error("The stand-in's web server cannot listen: " + listener_->errorString());
}

// Defined here because the header just declares QTcpServer, and the unique_ptr needs the complete
// type to delete it.
HttpServer::~HttpServer() = default;

QString HttpServer::url(const QString& path) const {
    const QString scheme = qobject_cast<QSslServer*>(listener_.get()) ? "https" : "http";
    return QString("%1://%2:%3").arg(scheme, listener_->serverAddress().toString()).arg(listener_->serverPort()) + path;
}

HttpServer::Handler HttpServer::handler(const QString& path) const {
    // Of two prefixes of one path, the longer sorts later.
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route)
        if (path.startsWith(route->first))
            return route->second;
    return [](const WebRequest&) { return WebResponse::notFound(); };
}

void HttpServer::read(QTcpSocket& socket) {
    // Peeking leaves a partial request in the socket, so the next readyRead parses it again from
    // its start.
    const auto request = parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.skip(socket.bytesAvailable());
    requests_.push_back(*request);

    // `handler` returns a copy, so a handler may replace its own route while it runs.
    const auto response = handler(request->path)(*request);
    socket.write(serialize(response));
    // With a body of 10 bytes and a `cutAfter` of 4, 4 bytes have gone out and 6 are kept for
    // later. A piece is at least 1 byte, or the rest would never shrink.
    if (response.trickles)
        trickles_.push_back({&socket, response.body.mid(response.cutAfter.value_or(response.body.size())),
                             std::max<qsizetype>(response.trickleSize, 1)});
    else if (!response.stalls)
        socket.disconnectFromHost();
}

int HttpServer::trickle() {
    // An answer whose last piece has gone out is dropped at the following call, so it still counts
    // in the call that finished it. The QPointer turns null once a closed socket is deleted.
    std::erase_if(trickles_, [](const Trickle& each) { return !each.socket || each.rest.isEmpty(); });
    for (Trickle& each : trickles_) {
        const qsizetype size = std::min(each.size, each.rest.size());
        each.socket->write(each.rest.first(size));
        each.rest.remove(0, size);
    }
    return int(trickles_.size());
}

} // namespace tendrel::standin
