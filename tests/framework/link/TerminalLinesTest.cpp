#include "framework/link/SocketProxy.h"
#include "support/LoggedLines.h"
#include "support/TestLink.h"

#include <QTcpServer>

namespace tendrel {
namespace {

constexpr auto PASSWORD = "s3cret-pw";

/// What the terminal is told of a login that goes wrong. The window has only a toast for it.
struct TerminalLines : Test, TestLink {
    TerminalLines() {
        device.settings().password = PASSWORD;
        device.settings().file = "/etc/tendrel/deployment.ini";
    }

    QStringList loggedBy(const std::function<void()>& act) { return linesLoggedBy(act, QtWarningMsg); }
};

TEST_F(TerminalLines, NameTheHostAndPortThatCannotBeReached) {
    // Listening lets the system choose a free port, and closing leaves that port without a
    // listener, so the connection is refused at once instead of timing out.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    device.settings().port = closed.serverPort();
    closed.close();

    const QString address = "127.0.0.1:" + QString::number(device.settings().port);
    EXPECT_THAT(
        loggedBy([this] { startLogin(); }),
        ElementsAre(AllOf(HasText("Cannot reach the server at " + address + ": Connection refused."),
                          HasText("[server] host and port in /etc/tendrel/deployment.ini"), Not(HasText(PASSWORD)))));
    EXPECT_THAT(toasts, ElementsAre("网络故障"));
}

TEST_F(TerminalLines, SayWhenTheLinkGivesUpOnTheServer) {
    // The fixture's own password is one the server refuses, so signing in needs the server's.
    device.settings().password = server.deployment().password;
    signIn();
    const QStringList lines = loggedBy([this] {
        server.stop();
        // The wait before an attempt grows by 3 s each time: 3 + 6 + ... + 30 = 165 s for ten
        // attempts, and the last second leaves room for the final line.
        device.advance(3s * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10) + 1s);
    });
    const QString address = "127.0.0.1:" + QString::number(device.settings().port);
    // Ten failed attempts log a line each, and giving up adds the eleventh.
    ASSERT_THAT(lines, SizeIs(SocketProxy::RECONNECT_MAX_TIMES + 1));
    EXPECT_THAT(lines.mid(0, SocketProxy::RECONNECT_MAX_TIMES), Each(HasText("Cannot reach the server at " + address)));
    EXPECT_THAT(lines.last(), HasText("Gave up on the server at " + address + " after 10 attempts to connect."));
    EXPECT_THAT(toasts, Contains("网络连接有问题"));
}

TEST_F(TerminalLines, SayThatTheServerRefusedTheAppsOwnAccountWithoutItsPassword) {
    const QString address = "127.0.0.1:" + QString::number(device.settings().port);
    EXPECT_THAT(loggedBy([this] { startLogin(); }),
                ElementsAre(AllOf(HasText("The server at " + address + " refused the app's own account \"default\""),
                                  HasText("用户名或密码错误"),
                                  HasText("[server] user and password in /etc/tendrel/deployment.ini"),
                                  Not(HasText(PASSWORD)))));
    EXPECT_THAT(toasts, ElementsAre("用户名或密码错误"));
}

} // namespace
} // namespace tendrel
