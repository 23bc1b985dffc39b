/*
 * Gives each request a TcpClient of its own, which writes the padded phone number once connected
 * and waits for a six-character code. The open exchanges stand in one list, and an answer, a
 * timeout, a close or a failure ends just the exchange it belongs to. Without a verification host,
 * requests are dropped silently.
 */
#include "framework/login/GetVCodeMediator.h"

#include "platform/io/Encoding.h"
#include "platform/io/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

constexpr qsizetype CODE_LENGTH = 6;
constexpr qsizetype PADDING_LENGTH = 21;

QByteArray requestFor(const QString& phoneNumber) {
    return toGbk("M=" + formatNumber(parseNumber(phoneNumber).value_or(qQNaN())) + QString(PADDING_LENGTH, '='));
}

} // namespace

GetVCodeMediator::GetVCodeMediator(quint16 port) : Mediator(NAME), port_(port) {
    on(GET_VCODE, &GetVCodeMediator::request);
}

void GetVCodeMediator::request(const QString& phoneNumber) {
    const auto& host = runtime().deployment().verificationHost;
    if (host.isEmpty())
        return;
    // The callbacks below keep this iterator. A std::list leaves it valid while other exchanges
    // are added or erased, which a vector would not.
    const auto exchange = exchanges_.emplace(exchanges_.end());
    auto& connection = exchange->connection;
    connection.connected.connect(*this, [this, exchange, phoneNumber] {
        exchange->connection.write(requestFor(phoneNumber));
        // The time starts to run only once connected; until then only a close or a failure ends
        // the exchange.
        exchange->deadline = runtime().setTimeout(*this, ANSWER_TIMEOUT, [this, exchange] { end(exchange); });
    });
    connection.received.connect(*this, [this, exchange](const QByteArray& bytes) {
        const auto code = fromGbk(bytes);
        // An answer of any other length leaves the exchange open and its timer running.
        if (code.size() != CODE_LENGTH)
            return;
        end(exchange);
        sendNotification(TendrelConst::GET_VCODE_COMPLETE, code);
    });
    for (auto* ending : {&connection.closed, &connection.failed})
        ending->connect(*this, [this, exchange] { end(exchange); });
    connection.connectTo(host, port_);
}

void GetVCodeMediator::end(Exchanges::iterator exchange) {
    // The timer's callback holds this same iterator, which erase() makes invalid, so the timer has
    // to be off by then.
    exchange->deadline.cancel();
    exchanges_.erase(exchange);
}

} // namespace tendrel
