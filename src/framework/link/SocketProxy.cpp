#include "framework/link/SocketProxy.h"

#include "framework/link/Request.h"
#include "platform/io/Encoding.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr auto CONNECT_TIMEOUT = 10s;

/// Whether the login page waits for this login to report back.
bool isAwaited(const LoginOptions& login) {
    return login.type == LoginVO::FROM_LOGIN_PAGE || login.updateType != LoginVO::NO_UPDATE;
}

bool isLogin(const SendCommandVO& request) {
    return request.receiveNotification == CoreConst::VERIFY_LOGIN_RESULT;
}

} // namespace

SocketProxy::SocketProxy(PackData& packData) : Proxy(NAME), packData_(packData) {
    socket_.connected.connect(*this, [this] { connectHandle(); });
    socket_.received.connect(*this, [this](const QByteArray& bytes) { exchange_.receive(bytes); });
    socket_.closed.connect(*this, [this] { closeHandle(); });
    socket_.failed.connect(*this, [this] { errorHandle(); });
    exchange_.timedOut.connect(*this, [this] { timeOutHandle(); });
    exchange_.overran.connect(*this, [this] { overrunHandle(); });
    exchange_.corrupted.connect(*this, [this] { dataErrorHandle(); });
    exchange_.bytesAnswered.connect(*this, [this] { downloadsGivenUp_ = 0; });
}

SocketProxy& SocketProxy::instance() {
    // Each request looks it up, so its names are made texts only once.
    static const QString core = CoreConst::BACKGROUND, name = NAME;
    auto* socket = Facade::getInstance(core).retrieveProxy<SocketProxy>(name);
    if (!socket)
        throw Error("The background core has not started");
    return *socket;
}

void SocketProxy::setServer(const QString& host, int port) {
    host_ = host;
    port_ = port;
}

QString SocketProxy::address() const {
    return (host_.contains(':') ? '[' + host_ + ']' : host_) + ':' + QString::number(port_);
}

void SocketProxy::login(const LoginOptions& options) {
    if (options.type == LoginVO::FROM_LOGIN_PAGE)
        wasLoginRejected_ = isSignedOut_ = false;
    if (!isConnecting_ || isAwaited(options))
        loginOptions_ = options;
    if (!isConnecting_)
        connect();
}

void SocketProxy::reLogin() {
    if (isConnecting_)
        return;
    if (!isAwaited(loginOptions_))
        loginOptions_ = {.resend = true};
    connect();
}

void SocketProxy::close() {
    const bool wasOpen = socket_.isConnected();
    drop();
    if (wasOpen)
        sendNotification(CoreConst::SOCKET_CLOSED);
}

void SocketProxy::loginAnswered() {
    wasLoginRejected_ = isSignedOut_ = false;
    currentReconnectTimes_ = 0;
}

void SocketProxy::loginRefused(const LoginVO& login, bool isForGood) {
    // The login page's own is asked again from there.
    if (isAwaited({.type = login.type, .updateType = login.updateType})) {
        loginAnswered();
        return reportLoginEnd(false);
    }
    if (isForGood) {
        isSignedOut_ = true;
        currentReconnectTimes_ = 0;
        reportLoginEnd(false);
        return failLastRequest();
    }
    // One of the attempts: the account is dropped, so the next is a first login.
    lose();
    tryRelogin();
}

void SocketProxy::loginRejected(const LoginOptions& retry) {
    if (!std::exchange(wasLoginRejected_, true))
        return sendNotification(CoreConst::SOCKET_INIT, retry);
    loginOptions_ = retry;
    lose();
    tryRelogin();
}

void SocketProxy::send(SendCommandVO request) {
    const auto fields = encodeFields(request.sendParameters, request.sendEncode);
    if (!fitsPacket(fields)) {
        deliverFailure(facade(), request);
        throw PacketTooBig();
    }
    if (!request.dueBy)
        request.dueBy = runtime().elapsed() + Exchange::REQUEST_BOUND;
    // Its time has gone while it waited for others: sent now, it would be given up at once, and the login with it.
    if (*request.dueBy <= runtime().elapsed())
        return deliverFailure(facade(), request);
    if (isLoggedIn())
        sendHostCmd1N(std::move(request), fields);
    else if (isSignedOut_)
        deliverFailure(facade(), request);
    else
        cacheRequest(std::move(request));
}

void SocketProxy::sendHostCmd1N(SendCommandVO request) {
    const auto fields = encodeFields(request.sendParameters, request.sendEncode);
    sendHostCmd1N(std::move(request), fields);
}

void SocketProxy::sendHostCmd1N(SendCommandVO request, const QByteArrayList& fields) {
    packData_.set1N();
    ++packData_.head.dwReqCnt;
    flush(std::move(request), fields);
}

void SocketProxy::sendHostCmd11(SendCommandVO request) {
    packData_.set11();
    ++packData_.head.dwReqCnt;
    flush(std::move(request));
}

void SocketProxy::sendLoginCmd(SendCommandVO request) {
    flush(std::move(request));
}

void SocketProxy::keepSend() {
    if (!isLoggedIn())
        return;
    socket_.write(QByteArray(1, WireMark::CONTINUE));
    exchange_.expectAnswer();
}

void SocketProxy::stopPackRec() {
    if (!socket_.isConnected() || !Global::hasLogin())
        return;
    exchange_.stop();
    socket_.write(QByteArray(1, WireMark::STOP));
}

void SocketProxy::giveUp() {
    if (!exchange_.isUnfinished() || isLogin(exchange_.request()))
        return failLastRequest();
    const auto request = *exchange_.takeUnfinished();
    // The server may still be answering it, and the next answer must begin clean. Nothing is wrong with the server,
    // so the login again counts as none of its attempts.
    drop();
    reLogin();
    deliverFailure(facade(), request);
}

bool SocketProxy::refusesDownloads() const {
    return downloadsGivenUp_ >= MOST_DOWNLOADS_GIVEN_UP && runtime().elapsed() - lastDownloadGivenUp_ < DOWNLOADS_REST;
}

void SocketProxy::resendLastRequest() {
    if (auto request = takeLastRequest()) {
        sendNotification(CoreConst::BG_RESEND, request->sendParameters);
        sendHostCmd1N(std::move(*request));
    }
}

void SocketProxy::failLastRequest() {
    if (const auto request = takeLastRequest())
        deliverFailure(facade(), *request);
}

std::optional<SendCommandVO> SocketProxy::takeLastRequest() {
    lastRequestDue_.cancel();
    return std::exchange(lastRequest_, std::nullopt);
}

void SocketProxy::endAsLost(const SendCommandVO& request) {
    if (!isGbk(request.encode)) {
        ++downloadsGivenUp_;
        lastDownloadGivenUp_ = runtime().elapsed();
    }
    deliverFailure(facade(), request);
}

bool SocketProxy::isLoggedIn() const {
    return !isConnecting_ && !isError_ && Global::hasLogin();
}

bool SocketProxy::sendEnable() const {
    return !isError_ && !exchange_.isSending() && socket_.isConnected();
}

void SocketProxy::flush(SendCommandVO request) {
    const auto fields = encodeFields(request.sendParameters, request.sendEncode);
    flush(std::move(request), fields);
}

void SocketProxy::flush(SendCommandVO request, const QByteArrayList& fields) {
    const auto packet = packData_.toByte(fields);
    ++Global::sendCnt;
    if (sendEnable()) {
        exchange_.begin(std::move(request));
        traceStep("send", int(packet.size()));
        socket_.write(packet);
        return;
    }
    cacheRequest(std::move(request));
    sendNotification(CoreConst::SOCKET_CLOSED);
    tryRelogin(Retry::AtOnce);
}

void SocketProxy::cacheRequest(SendCommandVO request) {
    if (request.command() == CmdStr::CHK_PASSWD || isLogin(request))
        return;
    auto displaced = takeLastRequest();
    lastRequest_ = std::move(request);
    if (const auto due = lastRequest_->dueBy) {
        lastRequestDue_ = runtime().setTimeout(*this, std::max(*due - runtime().elapsed(), 0ms), [this] {
            if (auto expired = takeLastRequest())
                endAsLost(*expired);
        });
    }
    if (displaced)
        deliverFailure(facade(), *displaced);
}

void SocketProxy::connect() {
    relogin_.cancel();
    drop();
    isConnecting_ = true;
    Global::setHasLogin(false);
    traceStep("connect");
    socket_.connectTo(host_, port_, CONNECT_TIMEOUT);
    if (auto request = exchange_.takeUnfinished())
        cacheRequest(std::move(*request));
}

void SocketProxy::connectHandle() {
    isError_ = isConnecting_ = false;
    // The attempts start again once a login is answered, not here: a server that takes connections only to break or
    // reject every login must still use them up.
    traceStep("socket connected");
    sendNotification(CoreConst::SOCKET_CONNECTED);
    sendNotification(CoreConst::LOGIN, {.userName = Global::user(),
                                        .password = Global::password(),
                                        .completeNotice = CoreConst::RELOGIN_COMPLETE,
                                        .type = loginOptions_.type,
                                        .updateType = loginOptions_.updateType,
                                        .resendCache = loginOptions_.resend});
}

void SocketProxy::closeHandle() {
    traceStep("socket closed");
    lose();
    sendNotification(CoreConst::SOCKET_CLOSED);
    // The counter is 0 until a login has succeeded; until then, trying again is up to the login page.
    if (packData_.head.dwReqCnt != 0)
        tryRelogin();
    else
        reportLoginEnd(false);
}

void SocketProxy::errorHandle() {
    traceStep("socket error");
    // The window shows only "网络故障": the terminal says where, and why.
    if (isConnecting_)
        qWarning("Cannot reach the server at %s: %s. Check that it runs, and %s.", qUtf8Printable(address()),
                 qUtf8Printable(socket_.failure()),
                 qUtf8Printable(runtime().deployment().whereToFind("[server] host and port")));
    else
        qWarning("Lost the connection to the server at %s: %s.", qUtf8Printable(address()),
                 qUtf8Printable(socket_.failure()));
    sendNotification(CoreConst::TOAST, {"网络故障"});
    lose();
    sendNotification(CoreConst::NETWORK_ERROR);
    if (packData_.head.dwReqCnt != 0)
        tryRelogin();
    else
        reportLoginEnd(false);
}

void SocketProxy::timeOutHandle() {
    traceStep("time out");
    close();
    lose();
    tryRelogin();
    sendNotification(CoreConst::SOCKET_TIME_OUT);
}

void SocketProxy::overrunHandle() {
    traceStep("overrun");
    auto overrun = exchange_.takeUnfinished();
    // Sent again, it would run as long once more.
    if (overrun)
        overrun->wasCutOff = true;
    close();
    lose();
    keepOrEnd(std::move(overrun));
    tryRelogin();
    sendNotification(CoreConst::SOCKET_TIME_OUT);
}

void SocketProxy::dataErrorHandle() {
    traceStep("data error");
    close();
    lose();
    tryRelogin();
}

void SocketProxy::drop() {
    socket_.close();
    exchange_.abort();
    isConnecting_ = false;
}

void SocketProxy::lose() {
    drop();
    isError_ = true;
    keepOrEnd(exchange_.takeUnfinished());
}

void SocketProxy::keepOrEnd(std::optional<SendCommandVO> cutOff) {
    // The next attempt makes a login of its own.
    if (!cutOff || isLogin(*cutOff))
        return;
    // Ended only now that the connection is marked lost, so that what its requester sends next is kept for the
    // re-login.
    if (cutOff->wasCutOff)
        return endAsLost(*cutOff);
    cutOff->wasCutOff = true;
    cacheRequest(std::move(*cutOff));
}

void SocketProxy::tryRelogin(Retry retry) {
    relogin_.cancel();
    if (currentReconnectTimes_ == RECONNECT_MAX_TIMES) {
        qWarning("Gave up on the server at %s after %d attempts to connect.", qUtf8Printable(address()),
                 RECONNECT_MAX_TIMES);
        sendNotification(CoreConst::TOAST, {"网络连接有问题"});
        currentReconnectTimes_ = 0;
        isError_ = wasLoginRejected_ = false;
        reportLoginEnd(false);
        failLastRequest();
        sendNotification(CoreConst::NETWORK_DISABLE);
        return;
    }
    // Told before the attempt, which may begin at once.
    reportLoginEnd(true);
    traceStep("tryRelogin", ++currentReconnectTimes_);
    if (retry == Retry::AtOnce)
        reLogin();
    else
        relogin_ = runtime().delayedCall(*this, RECONNECT_STEP * currentReconnectTimes_, [this] { reLogin(); });
}

void SocketProxy::reportLoginEnd(bool isTriedAgain) {
    // So that a login page can tell a login that is still on its way from one that has ended.
    if (!Global::hasLogin())
        sendNotification(CoreConst::LOGIN_UNSUCCESSFUL, {.isTriedAgain = isTriedAgain});
}

void SocketProxy::traceStep(const char* step, int number) const {
    trace(step, exchange_.command(), number);
}

} // namespace tendrel
