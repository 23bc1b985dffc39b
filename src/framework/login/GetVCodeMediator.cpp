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
    auto& connection = connections_.emplace_back();
    connection.connected.connect(*this, [&connection, phoneNumber] { connection.write(requestFor(phoneNumber)); });
    connection.received.connect(*this, [this](const QByteArray& bytes) {
        if (const auto code = fromGbk(bytes); code.size() == CODE_LENGTH)
            sendNotification(TendrelConst::GET_VCODE_COMPLETE, code);
    });
    connection.connectTo(host, port_);
}

} // namespace tendrel
