#include "shared/state/Global.h"

#include "platform/runtime/Runtime.h"

#include <QHash>

namespace tendrel {

namespace {

constexpr auto USER_KEY = "user";
constexpr auto PASSWORD_KEY = "password";
constexpr auto HAS_LOGIN_KEY = "hasLogin";

// What a chunk's packet needs for its header and its other fields.
constexpr int PACKET_OVERHEAD = 300;

struct LogicalClock {
    QDateTime base;
    std::chrono::milliseconds mark;
};

LogicalClock& logicalClock() {
    static LogicalClock clock{.base = runtime().now(), .mark = runtime().elapsed()};
    return clock;
}

QHash<QString, QVariant> shareParameters;
std::optional<QDir> documentRoot;
std::optional<QDir> appRoot;
std::optional<QDir> configRoot;
std::optional<QDir> requestRoot;

QDir orDocuments(const std::optional<QDir>& root) {
    return root ? *root : Global::logDocument();
}

} // namespace

QDir Global::document() {
    return orDocuments(documentRoot);
}

QDir Global::appDocument() {
    return orDocuments(appRoot);
}

QDir Global::configDocument() {
    return orDocuments(configRoot);
}

QDir Global::requestFilePath() {
    return orDocuments(requestRoot);
}

QDir Global::logDocument() {
    return runtime().directories().documents;
}

void Global::setDocument(const QDir& folder) {
    documentRoot = folder;
}

void Global::setAppDocument(const QDir& folder) {
    appRoot = folder;
}

void Global::setConfigDocument(const QDir& folder) {
    configRoot = folder;
}

void Global::setRequestFilePath(const QDir& folder) {
    requestRoot = folder;
}

QVariant Global::getSharedProperty(const QString& key) {
    return shareParameters.value(key);
}

void Global::setSharedProperty(const QString& key, const QVariant& value) {
    shareParameters.insert(key, value);
}

QString Global::user() {
    return getSharedProperty(USER_KEY).toString();
}

void Global::setUser(const QString& user) {
    setSharedProperty(USER_KEY, user);
}

QString Global::password() {
    return getSharedProperty(PASSWORD_KEY).toString();
}

void Global::setPassword(const QString& password) {
    setSharedProperty(PASSWORD_KEY, password);
}

bool Global::hasLogin() {
    return getSharedProperty(HAS_LOGIN_KEY).toBool();
}

void Global::setHasLogin(bool hasLogin) {
    setSharedProperty(HAS_LOGIN_KEY, hasLogin);
}

QString Global::fixUserName() {
    return runtime().deployment().user;
}

QString Global::fixUserPSW() {
    return runtime().deployment().password;
}

QDateTime Global::nowDate() {
    if (appRootVo.quorviaRoot == "Root")
        return runtime().now();
    const auto& clock = logicalClock();
    return clock.base.addMSecs((runtime().elapsed() - clock.mark).count());
}

void Global::setNowDate(const QDateTime& date) {
    logicalClock() = {.base = date, .mark = runtime().elapsed()};
}

QString Global::packSizeB() {
    return QString::number(packSizeKB * 1024 - PACKET_OVERHEAD);
}

} // namespace tendrel
