#include "platform/io/Files.h"
#include "platform/runtime/RuntimeFolder.h"
#include "server/StandInServer.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace tendrel;

namespace {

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

int serve(const QString& deploymentPath) {
    StandInServer server([] { return QDateTime::currentDateTime(); });
    // The file appears whole, and only once the server listens, so a script may wait for it.
    if (!writeFile(deploymentPath, deploymentFile(server.deployment())))
        throw Error("Cannot write " + deploymentPath);

    QTextStream out(stdout);
    printWelcome(out, server.deployment());
    // Parameters stay out of the log: some are passwords.
    server.onRequest = [&](const standin::Request& request) {
        out << server.now().toString("HH:mm:ss  ") << request.command() << Qt::endl;
    };
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // It paints the demo's pictures, but opens no window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareRuntimeFolder();
    const QGuiApplication application(argc, argv);
    try {
        if (argc != 2)
            throw Error("Usage: tendrel-server FILE\nWrites the app's deployment settings to FILE and serves until "
                        "it is stopped.");
        return serve(QGuiApplication::arguments().at(1));
    } catch (const Error& error) {
        QTextStream(stderr) << error.message() << Qt::endl;
        return EXIT_FAILURE;
    }
}
