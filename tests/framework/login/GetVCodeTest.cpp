/*
 * Plays the verification code service with a local TCP server and checks what the mediator sends,
 * which answers it accepts and when it hangs up. `ask` sends the request notification, lets events
 * run and returns the service's end of the new connection. Accepted codes come back as a
 * notification and gather in `codes`.
 */
#include "framework/login/GetVCodeMediator.h"
#include "shared/names/TendrelConst.h"
#include "support/TestLink.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tendrel {
namespace {

struct VerificationCode : Test, TestLink {
    VerificationCode() {
        EXPECT_TRUE(service.listen(QHostAddress::LocalHost));
        device.settings().verificationHost = "127.0.0.1";
        core.registerMediator<GetVCodeMediator>(service.serverPort());
    }

    /// The service's end of the connection that the next request opens.
    QTcpSocket* ask(const QString& phoneNumber) {
        core.sendNotification(GetVCodeMediator::GET_VCODE, phoneNumber);
        device.settle();
        return service.nextPendingConnection();
    }

    QTcpServer service;
    const std::vector<QString>& codes = record(TendrelConst::GET_VCODE_COMPLETE);
};

TEST_F(VerificationCode, IsAnAnswerOfExactlySixCharacters) {
    auto* connection = ask("013800138000");
    ASSERT_TRUE(connection);
    // The leading zero of the number is dropped, and the request is filled up with equals signs.
    EXPECT_EQ(connection->readAll(), "M=13800138000=====================");

    // Settling after each write keeps the answers apart, since TCP could otherwise deliver them
    // joined. The answers of five and seven characters are passed over and leave the connection
    // open for the third.
    for (const auto* answer : {"12345", "1234567", "654321"}) {
        connection->write(answer);
        device.settle();
    }
    EXPECT_THAT(codes, ElementsAre("654321"));
}

TEST_F(VerificationCode, EndsItsConnectionOnceTheCodeHasComeOrItsTimeIsUp) {
    auto* answered = ask("13800138000");
    auto* silent = ask("13900139000");
    ASSERT_TRUE(answered && silent);
    // The pointers serve as flags here: a null one means that its connection has ended.
    QObject::connect(answered, &QTcpSocket::disconnected, [&] { answered = nullptr; });
    QObject::connect(silent, &QTcpSocket::disconnected, [&] { silent = nullptr; });

    answered->write("654321");
    device.settle();
    EXPECT_THAT(codes, ElementsAre("654321"));
    EXPECT_FALSE(answered);

    // The silent connection has to be open 1 ms before its limit and closed exactly at it.
    device.advance(GetVCodeMediator::ANSWER_TIMEOUT - 1ms);
    EXPECT_TRUE(silent);
    device.advance(1ms);
    EXPECT_FALSE(silent);
}

} // namespace
} // namespace tendrel
