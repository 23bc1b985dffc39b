/*
 * Runs the built server and app as real processes and follows the server's output until the app's
 * query shows up. The server must be up before the app starts; at the end the app goes first, then
 * the server, then the Parent whose folders they use.
 */
#include "support/Parent.h"

#include <QCoreApplication>
#include <QProcess>

namespace tendrel {
namespace {

/// One of the built programs, running until the test ends.
struct Program : QProcess {
    Program(const QString& name, const QStringList& arguments) {
        setProcessChannelMode(ForwardedErrorChannel);
        start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }
    ~Program() override {
        kill();
        waitForFinished();
    }
};

TEST(Executables, SignInWithARememberedNumberAndAskForTodaysTasks) {
    Parent parent;
    parent.rememberLogin(School::ONE_CHILD_PHONE);
    const QString home = QFileInfo(parent.directories().storage).path();
    // A child process takes over the environment as it starts, so both variables are set before
    // either program runs.
    qputenv("TENDREL_HOME", home.toLocal8Bit());
    qputenv("TENDREL_DEPLOYMENT", (home + "/deployment.ini").toLocal8Bit());

    Program server("tendrel-server", {home + "/deployment.ini"});
    QByteArray log;
    // The log grows with each read, so a text split between two reads is still found.
    const auto logs = [&](const char* text) {
        return parent.waitUntil([&] { return log.append(server.readAllStandardOutput()).contains(text); });
    };
    ASSERT_TRUE(logs(School::SUPER_USER_PHONE));

    const Program app("tendrel", {});
    EXPECT_TRUE(logs(TendrelCmdStr::QRY_VYR_NOTICE_CNT)) << log.toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
}

} // namespace
} // namespace tendrel
