#pragma once

#include "platform/runtime/Signal.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace tendrel {

using FormFields = std::vector<std::pair<QString, QString>>;

/// "name=value&name=value", percent-encoded: the body of a form, or the query of an address.
QString encodeForm(const FormFields& fields);

struct HttpRequest {
    /// Only http and https are loaded, and the certificate is verified.
    QUrl url;
    /// With fields the request is a POST, otherwise a GET.
    FormFields form;
    /// Above 0, asks for the content from that byte on.
    qint64 rangeFrom = 0;
};

struct HttpResponse {
    static constexpr int OK = 200;
    static constexpr int PARTIAL_CONTENT = 206;

    int status = 0;
    /// The size of the body, if the server states it.
    std::optional<qint64> length;
    /// Where in the content the body starts, if the server states a range.
    std::optional<qint64> rangeStart;

    bool isSuccess() const { return status / 100 == 2; }
};

/// One HTTP exchange at a time, with its body streamed. A listener may close, reload or destroy the client.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// Once, before any of the body, whatever the status. Redirects have been followed.
    Signal<const HttpResponse&> responded;
    /// The next piece of the body of a 2xx answer. Other bodies are not passed on.
    Signal<const QByteArray&> received;
    /// A 2xx answer has arrived whole.
    Signal<> completed;
    /// Any other end: another status, no connection, a body cut short, or a minute of silence.
    Signal<> failed;

    /// Closes the exchange that was running.
    void load(const HttpRequest& request);
    /// Raises no signal, and nothing more is heard of that exchange.
    void close();
    bool isLoading() const { return exchange_ != nullptr; }

private:
    struct Exchange;

    void watchForSilence();
    void passOn();
    void finish();
    void endWith(Signal<>& result);

    std::shared_ptr<Exchange> exchange_;
};

} // namespace tendrel
