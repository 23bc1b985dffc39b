/*
 * Runs in the background core as the counterpart of the app's mediator. What the app carries down
 * arrives wrapped in BACKGROUND_OPER and is unwrapped here, so that it reaches the background
 * core's observers under its own name. Requests are passed on as BG_SEND, connection commands go
 * straight to the socket proxy, and listed notifications go up through sendResult to the app's
 * core. Server settings are also kept in shared properties, from which the app configures the core
 * again after a restart.
 */
#include "framework/gateway/BackgroundWorker.h"

#include "framework/link/Request.h"
#include "framework/link/SocketProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/ShareConst.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"

namespace tendrel {

using namespace CoreConst;

namespace {

constexpr std::array CARRIED_UP{
    BG_SEND_COMPLETE.name,
    BG_RESEND.name,
    RECEIVE_ERROR.name,
    SOCKET_TIME_OUT.name,
    SOCKET_CLOSED.name,
    NETWORK_DISABLE.name,
    NETWORK_ERROR.name,
    RELOGIN_COMPLETE.name,
    LOGIN_UNSUCCESSFUL.name,
    TOAST.name,
    ERROR_REPORT.name,
    LOADING_MSG.name,
    DOWNLOAD_STOPED.name,
    FILE_DOWNLOADED.name,
    UPLOAD_SEGMENT_COMPLETE.name,
    UPLOAD_COMPLETE.name,
    CHECK_UPDATE_FILES_COMPLETE.name,
    OPER_UPDATE_COMPLETE.name,
};

// Unlike CARRIED_UP, these go up only while LOADING_DISABLE is not set, see sendProgress.
constexpr std::array PROGRESS{LOADING_INIT_PROCESS.name, LOADING_CLOSE_PROCESS.name, LOADING_TOTAL_PROCESS_MSG.name};

// Takes the notification by value: the type is cleared on a copy, and the observers on this side
// keep theirs.
void sendResult(Notification notification) {
    notification.type.clear();
    Facade::core().sendNotification(notification);
}

void sendProgress(const Notification& notification) {
    if (!Global::getSharedProperty(ShareConst::LOADING_DISABLE).toBool())
        sendResult(notification);
}

void configureServer(const ServerAddress& server) {
    Global::setSharedProperty(ShareConst::IP, server.host);
    Global::setSharedProperty(ShareConst::PORT, server.port);
    Global::setSharedProperty(ShareConst::NETWORK_ID, server.networkId);
    SocketProxy::instance().setServer(server.host, server.port);
}

// The operator id and the player go up first. The app stores both as they arrive, so whoever
// reacts to LOGIN_SETTING_COMPLETE there finds them in place.
void announceLogin(const QString& updateType) {
    SocketProxy::instance().B0LoginComplete();
    sendResult({SET_OPERID, operatorId()});
    sendResult({UPDATE_PLAYER, Global::player});
    sendResult({LOGIN_SETTING_COMPLETE, updateType});
}

} // namespace

BackgroundWorker::BackgroundWorker(StartupOptions options) : Mediator(NAME), options_(options) {
    MyUtils::checkOS();

    on(BACKGROUND_OPER, [this](const Notification& notification) { sendNotification(notification); });
    for (const auto name : {SEND_11, SEND_1N})
        on(name, [this](const SendCommandVO& request) { sendNotification(BG_SEND, request); });
    on(CONFIG_IP_PORT, configureServer);
    on(SET_APP_NAME, [](const QString& name) { Global::appName = name; });
    on(CLOSE_SOCKET, [] { SocketProxy::instance().close(); });
    on(CONTINUE_SEND_REQUEST, [] { SocketProxy::instance().keepSend(); });
    on(SocketProxy::GIVE_UP, [] { SocketProxy::instance().giveUp(); });

    on(LOGIN_SETTING_COMPLETE, announceLogin);
    for (const auto name : CARRIED_UP)
        onName(name, sendResult);
    // A download's next chunk request waits, on the app's side, for the requests that came while one was out.
    onName(CALL_BACK_COMMAND.name, sendResult);
    for (const auto name : PROGRESS)
        onName(name, sendProgress);
}

// STARTUP fills this core, so it has to precede BG_WORKER_READY: the app answers that one by
// carrying down the app name and, after a login, the server and SOCKET_INIT, which need their
// observers here.
void BackgroundWorker::onRegister() {
    sendNotification(STARTUP, options_);
    sendResult(BG_WORKER_READY);
}

} // namespace tendrel
