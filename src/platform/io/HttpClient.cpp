#include "platform/io/HttpClient.h"

#include "platform/io/Numbers.h"
#include "platform/runtime/Runtime.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tendrel {
namespace {

constexpr Duration SILENCE_LIMIT = 60s;

QNetworkReply* send(QNetworkAccessManager& manager, const HttpRequest& request) {
    QNetworkRequest native(request.url);
    // Lengths and ranges must count the bytes that are passed on, not compressed ones.
    native.setRawHeader("Accept-Encoding", "identity");
    if (request.rangeFrom > 0)
        native.setRawHeader("Range", "bytes=" + QByteArray::number(request.rangeFrom) + '-');
    if (request.form.empty())
        return manager.get(native);
    native.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return manager.post(native, encodeForm(request.form).toLatin1());
}

std::optional<HttpResponse> responseOf(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return std::nullopt;
    return HttpResponse{.status = status.toInt(),
                        .length = parseInteger(QString::fromLatin1(reply.rawHeader("Content-Length"))),
                        .rangeStart =
                            parseInteger(QString::fromLatin1(reply.rawHeader("Content-Range")).section(u' ', 1))};
}

} // namespace

QString encodeForm(const FormFields& fields) {
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value)));
    return pairs.join(u'&');
}

/// Lives as long as its exchange is the client's current one.
struct HttpClient::Exchange final : Owner {
    using Owner::endLifetime;

    QNetworkAccessManager manager;
    QNetworkReply* reply = nullptr; ///< The manager owns it.
    std::optional<HttpResponse> response;
    Subscription silence;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    close();
}

void HttpClient::load(const HttpRequest& request) {
    close();
    exchange_ = std::make_shared<Exchange>();
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        runtime().post(*exchange_, [this] { endWith(failed); });
        return;
    }

    QNetworkReply* reply = exchange_->reply = send(exchange_->manager, request);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { runtime().guard([this] { passOn(); }); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { runtime().guard([this] { finish(); }); });
    watchForSilence();
}

void HttpClient::close() {
    if (!exchange_)
        return;
    exchange_->endLifetime();
    if (QNetworkReply* reply = exchange_->reply) {
        reply->disconnect(reply);
        reply->abort();
    }
    retire(std::move(exchange_));
}

void HttpClient::watchForSilence() {
    exchange_->silence.cancel();
    exchange_->silence = runtime().setTimeout(*exchange_, SILENCE_LIMIT, [this] { endWith(failed); });
}

void HttpClient::passOn() {
    watchForSilence();
    const auto exchange = exchange_;
    if (!exchange->response) {
        exchange->response = responseOf(*exchange->reply);
        if (!exchange->response)
            return;
        responded.emit(*exchange->response);
    }
    if (!exchange->isAlive() || exchange->reply->bytesAvailable() == 0)
        return;
    const QByteArray bytes = exchange->reply->readAll();
    if (exchange->response->isSuccess())
        received.emit(bytes);
}

void HttpClient::finish() {
    const auto exchange = exchange_;
    passOn();
    if (!exchange->isAlive())
        return;
    const bool whole = exchange->reply->error() == QNetworkReply::NoError;
    endWith(whole && exchange->response && exchange->response->isSuccess() ? completed : failed);
}

void HttpClient::endWith(Signal<>& result) {
    close();
    result.emit();
}

} // namespace tendrel
