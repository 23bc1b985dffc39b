#include "framework/login/GetVCodeMediator.h"
#include "shared/names/TendrelConst.h"
#include "support/TestLink.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tendrel {
namespace {

TEST(VerificationCode, IsAnAnswerOfExactlySixCharacters) {
    TestLink link;
    QTcpServer service;
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost));
    link.device.settings().verificationHost = "127.0.0.1";
    link.core.registerMediator<GetVCodeMediator>(service.serverPort());
    const auto& codes = link.record(TendrelConst::GET_VCODE_COMPLETE);

    link.core.sendNotification(GetVCodeMediator::GET_VCODE, "013800138000");
    link.device.settle();
    auto* connection = service.nextPendingConnection();
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->readAll(), "M=13800138000=====================");

    for (const auto* answer : {"12345", "1234567", "654321"}) {
        connection->write(answer);
        link.device.settle();
    }
    EXPECT_THAT(codes, ElementsAre("654321"));
}

} // namespace
} // namespace tendrel
