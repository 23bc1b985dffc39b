#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSslConfiguration;
class QTcpServer;

namespace tendrel::standin {

struct WebRequest {
    QString method;
    QString path;
    QByteArray query;
    std::map<QString, QString> headers; ///< By lower-case name.
    QByteArray body;

    // Whatever is missing reads as empty.
    QString header(const QString& name) const;
    QString queryValue(const QString& key) const;
    QString formValue(const QString& key) const;
};

struct WebResponse {
    int status = 200;
    QByteArray body;
    QString contentType = "application/octet-stream";
    std::map<QString, QString> headers;
    /// Sends only so many bytes of the body, and then closes the connection or, with `stalls`, falls silent; with
    /// `trickles` it sends `trickleSize` more bytes at each `HttpServer::trickle`.
    std::optional<qsizetype> cutAfter;
    bool stalls = false;
    bool trickles = false;
    qsizetype trickleSize = 1;

    static WebResponse page(const QString& html, int status = 200);
    static WebResponse notFound() { return page("<h1>404 Not Found</h1>", 404); }
};

/// Just enough HTTP, on a free loopback port, to play the web services beside the application server.
class HttpServer final {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    HttpServer();
    /// Speaks https, with the configuration's certificate and key.
    explicit HttpServer(const QSslConfiguration& tls);
    ~HttpServer();

    /// Without a path it ends with the port.
    QString url(const QString& path = {}) const;
    /// Serves the paths that start with `prefix`, in place of that prefix's earlier handler. The longest prefix wins.
    void route(const QString& prefix, Handler handler) { routes_[prefix] = std::move(handler); }
    /// For a handler that builds on the present one.
    Handler handler(const QString& path) const;

    const std::vector<WebRequest>& requests() const { return requests_; }
    /// Sends the next piece of every answer that trickles, and tells how many answers still do.
    int trickle();

private:
    void listen();
    void read(QTcpSocket& socket);

    std::map<QString, Handler> routes_;
    std::vector<WebRequest> requests_;
    struct Trickle {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
        qsizetype size = 1;
    };
    std::vector<Trickle> trickles_;
    std::unique_ptr<QTcpServer> listener_;
};

} // namespace tendrel::standin
