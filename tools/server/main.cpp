#include "platform/io/Files.h"
#include "platform/runtime/RuntimeFolder.h"
#include "server/StandInServer.h"

#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

using namespace tendrel;

namespace {

// Values are inserted as they are, without quoting, so each must fit on its line.
QByteArray deploymentFile(const Deployment& settings) {
    QString text;
    QTextStream(&text) << "; Written by tendrel-server, and good for as long as it runs.\n"
                       << "\n[server]\nhost=" << settings.host << "\nport=" << settings.port
                       << "\nnetworkId=" << settings.networkId << "\nuser=" << settings.user
                       << "\npassword=" << settings.password << "\nclientSeed=" << settings.clientSeed
                       << "\nserverSeed=" << settings.serverSeed << '\n'
                       << "\n[admin]\nsuperUserNumber=" << settings.superUserNumber << '\n'
                       << "\n[services]\nerrorReportHost=" << settings.errorReportHost
                       << "\nverificationHost=" << settings.verificationHost
                       << "\nstaticFileUrl=" << settings.staticFileUrl
                       << "\ndistributionUrl=" << settings.distributionUrl
                       << "\ninstallPassword=" << settings.installPassword << '\n'
                       << "\n[app]\npasswordKey=" << settings.passwordKey
                       << "\nsupportHandle=" << settings.supportHandle << "\noperatorName=" << settings.operatorName
                       << '\n';
    return text.toUtf8();
}

void printWelcome(QTextStream& out, const Deployment& settings) {
    using standin::School;
    out << "Stand-in server on " << settings.host << ':' << settings.port << ". Log in with one of these numbers:\n"
        << "  " << School::ONE_CHILD_PHONE << "  one child\n"
        << "  " << School::SEVERAL_CHILDREN_PHONE << "  three children\n"
        << "  " << School::ON_LEAVE_PHONE << "  a child who is on leave today\n"
        << "  " << School::SUPER_USER_PHONE << "  the administration mode (student IDs 1001 to 1008)" << Qt::endl;
}

/// Every answer of each command trickles: its next row every 1.5 seconds, and never its end.
void trickle(StandInServer& server, const QStringList& commands) {
    if (commands.isEmpty())
        return;
    for (const QString& command : commands)
        server.failAlways(command, Fault::Trickles);
    // One timer drives all the trickling commands. The application owns it, so a QGuiApplication
    // must exist before this runs. Its callback refers to the caller's server, which has to
    // outlive the event loop.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [&server] { server.trickle(); });
    timer->start(1500);
}

int serve(const QString& deploymentPath, const QStringList& trickling) {
    // The clock is passed as a function, not as a fixed time, so the server can ask for the time
    // anew.
    StandInServer server([] { return QDateTime::currentDateTime(); });
    trickle(server, trickling);
    // The file appears whole, and only once the server listens, so a script may wait for it.
    if (!writeFile(deploymentPath, deploymentFile(server.deployment())))
        throw Error("Cannot write " + deploymentPath);

    QTextStream out(stdout);
    printWelcome(out, server.deployment());
    // Parameters stay out of the log: some are passwords.
    server.onRequest = [&](const standin::Request& request) {
        out << server.now().toString("HH:mm:ss  ") << request.command() << Qt::endl;
    };
    // Blocks until the application quits, which keeps the server and the stream that onRequest
    // writes to alive meanwhile.
    return QGuiApplication::exec();
}

} // namespace

// The platform variable has to be set before QGuiApplication is constructed, because Qt chooses
// its platform plugin there. The constructor also takes argc by reference and removes the options
// Qt knows, so the count checked below is of what remains.
int main(int argc, char** argv) {
    // It paints the demo's pictures, but opens no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareRuntimeFolder();
    const QGuiApplication application(argc, argv);
    try {
        const QStringList arguments = QGuiApplication::arguments();
        QStringList trickling;
        // Reads pairs from the third argument on and stops at the first that doesn't fit. With
        // "FILE --trickle A --trickle B" argc is 6 and two commands are found, so 2 + 2 * 2
        // matches. A last "--trickle" without a command leaves argc one too high, and the usage is
        // shown.
        for (qsizetype next = 2; next + 1 < arguments.size() && arguments[next] == "--trickle"; next += 2)
            trickling.append(arguments[next + 1]);
        if (argc < 2 || argc != 2 + 2 * trickling.size())
            throw Error("Usage: tendrel-server FILE [--trickle COMMAND]...\nWrites the app's deployment settings to "
                        "FILE and serves until it is stopped. Each answer of a COMMAND trickles, a row every 1.5 "
                        "seconds, without end.");
        return serve(arguments.at(1), trickling);
    } catch (const Error& error) {
        QTextStream(stderr) << error.message() << Qt::endl;
        return EXIT_FAILURE;
    }
}
