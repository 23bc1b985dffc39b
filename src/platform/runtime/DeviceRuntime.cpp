#include "platform/runtime/DeviceRuntime.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QStorageInfo>

namespace tendrel {
namespace {

// Loading the system's network monitor is slow enough to be kept out of the start-up.
constexpr Duration NETWORK_WATCH_DELAY = 3s;
constexpr Duration SCREEN_SAVER_TIME_OUT = 250ms;

Directories findDirectories(const QString& package) {
    const QString home = qEnvironmentVariable("TENDREL_HOME");
    if (!home.isEmpty())
        return {package, QDir(home).absoluteFilePath("storage"), QDir(home).absoluteFilePath("documents")};
    return {package, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

/// The default network monitor of Linux is the network manager's, which cannot start while that service is not on the
/// system bus. Loading the monitors to find that out would map the libraries of all of them.
bool canWatchNetwork() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The system bus, at its standard address. Without the bus there is no service, and connecting to find that out
    // would start the bus thread.
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS") && !QFileInfo::exists("/var/run/dbus/system_bus_socket"))
        return false;
    const QDBusConnectionInterface* bus = QDBusConnection::systemBus().interface();
    return bus && bus->isServiceRegistered("org.freedesktop.NetworkManager");
#else
    return true;
#endif
}

QDBusMessage callScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, SCREEN_SAVER_TIME_OUT.count());
}

} // namespace

DeviceRuntime::DeviceRuntime() {
    QCoreApplication::setApplicationName("Tendrel");
    const QString deployment = qEnvironmentVariable("TENDREL_DEPLOYMENT");
    deployment_ = Deployment::read(deployment.isEmpty() ? packageDirectory() + "/deployment.ini" : deployment);
    directories_ = findDirectories(packageDirectory());
    QDir().mkpath(directories_.storage);
    QDir().mkpath(directories_.documents);

    clock_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { runDue(); });
}

int DeviceRuntime::run() {
    post(scope_, [this] { invoked.emit(QCoreApplication::arguments().mid(1)); });
    setTimeout(scope_, NETWORK_WATCH_DELAY, [this] { watchNetwork(); });
    return QCoreApplication::exec();
}

QString DeviceRuntime::operatingSystem() const {
    if (QSysInfo::productType() == "ios")
        return "iPhone OS " + QSysInfo::productVersion();
    const QString kernel = QSysInfo::kernelType();
    return kernel.left(1).toUpper() + kernel.mid(1) + ' ' + QSysInfo::kernelVersion();
}

qint64 DeviceRuntime::freeSpace(const QString& path) const {
    return std::max<qint64>(QStorageInfo(path).bytesAvailable(), 0);
}

bool DeviceRuntime::hasFilePermission() const {
    return QFileInfo(directories_.documents).isWritable();
}

void DeviceRuntime::requestFilePermission(const Owner& owner, std::function<void(bool)> answer) {
    // A desktop has nobody to ask: the folder's access rights are the answer.
    post(owner, [this, answer = std::move(answer)] { answer(hasFilePermission()); });
}

void DeviceRuntime::setKeepAwake(bool keepAwake) {
    if (keepAwake && !keepAwakeCookie_) {
        const QDBusReply<uint> cookie = callScreenSaver("Inhibit", {"Tendrel", "Downloading"});
        if (cookie.isValid())
            keepAwakeCookie_ = cookie.value();
    } else if (!keepAwake && keepAwakeCookie_) {
        callScreenSaver("UnInhibit", {*keepAwakeCookie_});
        keepAwakeCookie_.reset();
    }
}

void DeviceRuntime::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void DeviceRuntime::exit() {
    post(scope_, [] { QCoreApplication::exit(); });
}

void DeviceRuntime::scheduleChanged() {
    if (const auto due = nextDue())
        alarm_.start(std::max(*due - elapsed(), 0ms));
    else
        alarm_.stop();
}

void DeviceRuntime::watchNetwork() {
    if (!canWatchNetwork() || !QNetworkInformation::loadDefaultBackend())
        return;
    const auto raise = [this] { guard([this] { networkChanged.emit(); }); };
    QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &alarm_, raise);
    QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::transportMediumChanged, &alarm_, raise);
}

} // namespace tendrel
