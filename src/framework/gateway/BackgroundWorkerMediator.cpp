/*
 * Decides in the app's core what may use the link. A request passes admit, which sends it, holds
 * it back, queues it, or turns it away; put carries it down, and the packages come back through
 * deliver. Downloads take the same slot through admitDownload and return to takeLink for each
 * further chunk request. Whenever the slot falls free, releaseHeldBack picks what goes next, so
 * ends must lead there or to SEND_QUEUE. A wish to quit is granted only once the link is at rest.
 */
#include "framework/gateway/BackgroundWorkerMediator.h"

#include "framework/gateway/BackgroundWorker.h"
#include "framework/link/PackData.h"
#include "framework/link/Request.h"
#include "framework/link/SilentRequestMediator.h"
#include "framework/link/SocketProxy.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/ShareConst.h"
#include "shared/records/RemoteFileLoadVO.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {

using namespace CoreConst;

namespace {

// These go down unchanged. The mediator sends some of them itself, such as CONFIG_IP_PORT,
// STOP_REC and CANCEL_DOWNLOAD, and relies on this list to get them across.
constexpr std::array CARRIED_DOWN{
    CONFIG_IP_PORT.name,        RELOGIN.name,        SWITCH_NETWORK.name,
    CLOSE_SOCKET.name,          STOP_REC.name,       CANCEL_DOWNLOAD.name,
    CONTINUE_SEND_REQUEST.name, SEND_ERR.name,       CHECK_UPDATE_FILES.name,
    OPER_UPDATE.name,           SOUND_PLAY.name,     SOUND_STOP.name,
    RESTART_BG_WORKER.name,     KILL_BG_WORKER.name,
};

} // namespace

template <class Body, class Function>
void BackgroundWorkerMediator::handle(Topic<Body> topic, Function handler) {
    handleName(topic.name, [handler](const Notification& notification) { notification.passTo<Body>(handler); });
}

BackgroundWorkerMediator::BackgroundWorkerMediator(Facade& backFacade) : Mediator(NAME), backFacade_(backFacade) {
    handle(SETUP_DATA_WORKER, [this](const StartupOptions& options) { startBackground(options); });
    handle(BG_WORKER_READY, [this] { announceBackground(); });
    handle(SET_OPERID, [](quint32 id) { PackData::app.head.dwOperID = id; });
    handle(UPDATE_PLAYER, [](const std::shared_ptr<Player>& player) { Global::player = player; });

    // Traced directly and not through handleName, which reports a usual end in every case: here
    // the result of admit decides about the closing line.
    for (const auto name : {SEND_11, SEND_1N}) {
        onName(name.name, [this, name](const Notification& notification) {
            traceHandling(name.name, [&] { return admit(name, notification.bodyAs<SendCommandVO>()); });
        });
    }
    handle(BG_SEND_COMPLETE, [this](const DataResultVO& package) { deliver(package); });
    handle(SEND_QUEUE, [this] { releaseHeldBack(); });
    // A resend that comes after the slot was freed has no request to belong to and is ignored.
    handle(BG_RESEND, [this](const Fields& fields) {
        if (!slot_.request())
            return;
        slot_.markResent(fields);
        sendNotification(BEGIN_SEND, *slot_.request());
    });

    handleName(REQUEST_FILE_DATA.name, [this](const Notification& download) { admitDownload(download); });
    // Renamed before it goes on: the app's observers of the new name hear of the file only after
    // endDownload has cleared the slot.
    handleName(FILE_DOWNLOADED.name, [this](Notification downloaded) {
        downloaded.name = CONTINUTE_FILE_DOWNLOADED.name;
        endDownload(downloaded);
    });
    handle(FILE_DOWNLOADED_CANCELED, [this] { endDownload(); });
    handle(DOWNLOAD_STOPED, [this] { stopDownload(); });
    handle(CALL_BACK_COMMAND, [this](const RemoteFileLoadVO& download) { takeLink(download); });
    // Not one of the gateway's own names, which the trace follows.
    on(SilentRequestMediator::WAITS, [this] { giveWay(); });

    handle(REQUEST_QUIT, [this](const std::any& parameter) {
        quitParameter_ = parameter;
        requestQuit();
    });
    // Does nothing but leave its two trace lines.
    handle(DETECT_DATA, [] {});
    handle(BACKGROUND_COMMAND, [this](const Notification& notification) { carryDown(notification); });
    // Has its own handler, and no place in CARRIED_DOWN, because the loading display goes on
    // first.
    handleName(SOCKET_INIT.name, [this](const Notification& notification) {
        sendNotification(LOADING, true);
        carryDown(notification);
    });
    for (const auto name : CARRIED_DOWN)
        handleName(name, [this](const Notification& notification) { carryDown(notification); });
}

void BackgroundWorkerMediator::handleName(std::string_view name, Handler handler) {
    onName(name, [name, handler = std::move(handler)](const Notification& notification) {
        traceHandling(name, [&] {
            handler(notification);
            return true;
        });
    });
}

void BackgroundWorkerMediator::traceHandling(std::string_view name, const std::function<bool()>& handler) {
    // Twice for each notification that the gateway handles, a download's chunk requests among them: the line is put
    // together in one piece of memory, and the fixed texts are made only once.
    constexpr qsizetype TRACED_NAME = 64;
    static const QString mark = NAME, handled = "handleNotification e";
    const auto word = [](bool flag) { return QLatin1StringView(flag ? "true" : "false"); };
    // The flags are read before the handler changes them. With a plain request on the wire,
    // isBeating is false and isBusy true, so the line starts with "handlefalsetrue", followed by
    // the name.
    QString line;
    line.reserve(TRACED_NAME);
    line.append(QLatin1StringView("handle")).append(word(Global::isBeating)).append(word(Global::isBusy));
    trace(line.append(QString::fromUtf8(name)), mark);
    if (handler())
        trace(handled, mark);
}

void BackgroundWorkerMediator::carryDown(const Notification& notification) {
    backFacade_.sendNotification(BACKGROUND_OPER, notification);
}

void BackgroundWorkerMediator::startBackground(const StartupOptions& options) {
    backFacade_.registerMediator<BackgroundWorker>(options);
}

// Runs at each start of the background core. Without a login the app name is enough. After one,
// the new core gets the server from the shared properties, and only then SOCKET_INIT, since the
// socket needs host and port before it connects.
void BackgroundWorkerMediator::announceBackground() {
    sendNotification(WORKER_RUNNING);
    carryDown({SET_APP_NAME, Global::appName});
    if (!Global::hasLogin())
        return;
    sendNotification(CONFIG_IP_PORT, {Global::getSharedProperty(ShareConst::IP).toString(),
                                      Global::getSharedProperty(ShareConst::PORT).toInt(),
                                      Global::getSharedProperty(ShareConst::NETWORK_ID).toInt()});
    sendNotification(SOCKET_INIT, {.resend = true});
}

// Takes a copy, since the parameters are filled in on the way. The order of the checks matters: an
// unwanted holder is asked to give way first, a silent request is answered BUSY at once if it
// cannot be taken, queued ones leave for the silent queue, and only what remains can be refused as
// a repetition.
bool BackgroundWorkerMediator::admit(Topic<SendCommandVO> name, SendCommandVO request) {
    if (!request.intent)
        throw Error("A request must say whether it asks or changes: " + request.receiveNotification.text());
    const bool isSilent = request.type == SendCommandVO::SILENT;
    if (!(request.type & SendCommandVO::QUEUE) && slot_.isBusy())
        giveWay();
    if (isSilent && !slot_.takesSilent()) {
        deliverReply(facade(), request, {.isEnd = true, .isErr = true, .type = DataResultVO::BUSY});
        return false;
    }
    if (request.type & SendCommandVO::QUEUE) {
        sendNotification(SILENT_SEND, request);
        return false;
    }
    // A plain request waits behind a silent one or a download, but only one can: with a plain
    // request on the wire, or one already held back, the next goes to refuse.
    const bool isWaitedFor = slot_.isSilent() || slot_.isDownloading();
    if (!isSilent && ((slot_.request() && !isWaitedFor) || slot_.heldBackRequest()))
        return refuse(request);

    // Taken now, because PackData::app is shared and may hold another request's parameters by the
    // time a held-back one is sent.
    request.sendParameters = PackData::app.CmdIStr;
    sendNotification(isSilent ? Notification(SHOW_LOADING) : Notification(LOADING, true));
    if (isSilent && slot_.isDownloading())
        slot_.holdBackSilent(request);
    else if (!isSilent && isWaitedFor)
        slot_.holdBackRequest(request);
    else
        put(name, request);
    return true;
}

// The slot keeps the request with its own receiveNotification, while the copy that goes down names
// BG_SEND_COMPLETE. So the packages come back to deliver, which hands them to the real receiver.
void BackgroundWorkerMediator::put(Topic<SendCommandVO> name, const SendCommandVO& request) {
    slot_.occupy(request);
    carryDown({name,
               {.receiveNotification = BG_SEND_COMPLETE,
                .encode = request.encode,
                .byteIdx = request.byteIdx,
                .sendParameters = request.sendParameters,
                .sendEncode = request.sendEncode,
                .rows = Rows::AsTheyCome,
                .dueBy = request.dueBy}});
}

// Called only with a request on the wire or one held back, so there is a rival to name. An
// essential request is not lost but moves to the silent queue; another is reported as dropped.
bool BackgroundWorkerMediator::refuse(const SendCommandVO& request) {
    if (request.essential) {
        sendNotification(SILENT_SEND, request);
        return false;
    }
    const auto& heldBack = slot_.heldBackRequest();
    const auto& rival = heldBack ? *heldBack : *slot_.request();
    trace((heldBack ? "重复点击2 " : "重复点击 ") + rival.receiveNotification.text() + ' ' +
              request.receiveNotification.text(),
          NAME);
    reportDropped(request);
    return true;
}

// A package that finds no request in the slot reaches nobody, yet it can still complete a quit,
// and isBreak still lets the link go on sending. CmdOStr holds the result only while the receiver
// runs.
void BackgroundWorkerMediator::deliver(DataResultVO package) {
    PackData::app.CmdOStr = package.result;
    if (slot_.request() && package.isEnd)
        deliverEnd(package);
    else if (slot_.request() && slot_.admitRow(package))
        deliverReply(facade(), *slot_.request(), package);
    PackData::app.CmdOStr.clear();

    if (quiting_ && package.isEnd)
        grantQuit();
    if (package.isBreak)
        carryDown(CONTINUE_SEND_REQUEST);
}

void BackgroundWorkerMediator::deliverEnd(DataResultVO package) {
    // Copied, as free() empties the slot that request() refers to. The same goes for wasSilent,
    // which has to be read before.
    const auto request = *slot_.request();
    const bool wasSilent = slot_.isSilent();
    package.isCanceled = quiting_;

    // Freed before the last package goes out, so that its handler may send the next request.
    slot_.free();
    // Switched off before the reply: if its handler sends the next request, admit switches the
    // display on again, and that must stand.
    if (!wasSilent)
        sendNotification(LOADING, false);
    deliverReply(facade(), request, package);
    if (wasSilent)
        sendNotification(HIDE_LOADING);
    if (wasSilent || slot_.hasHeldBack())
        sendNotification(SEND_QUEUE);
}

// Takes one thing at a time, in fixed order: the plain request, the silent one, the paused
// download, a new download. If a download pauses with both kinds held back, the plain request
// goes, its end sends SEND_QUEUE, the silent one follows, and the end of that resumes the
// download.
void BackgroundWorkerMediator::releaseHeldBack() {
    if (slot_.request())
        return;
    if (const auto request = slot_.releaseRequest()) {
        // The request passes admit again, which reads the parameters from CmdIStr, so the ones
        // saved when it was held back are put there first.
        PackData::app.CmdIStr = request->sendParameters;
        sendNotification(SEND_11, *request);
    } else if (const auto silent = slot_.releaseSilent()) {
        // Goes past admit, which would answer BUSY as long as a paused link or a waiting download
        // keeps the slot busy.
        put(SEND_1N, *silent);
    } else if (const auto link = slot_.resume()) {
        carryDown(*link);
    } else if (const auto download = slot_.releaseDownload()) {
        admitDownload(*download);
    }
}

void BackgroundWorkerMediator::giveWay() {
    if (slot_.request() && !isWanted())
        carryDown(SocketProxy::GIVE_UP);
}

// Needs a request in the slot, which giveWay checks. A download without a requester counts as
// wanted; with one, it is wanted as long as that requester lives.
bool BackgroundWorkerMediator::isWanted() const {
    if (slot_.isDownloading())
        return !downloadRequester_ || downloadRequester_->isAlive();
    return slot_.request()->isWanted();
}

// Downloads released from hold come through here too, and are held back once more if the queue
// takes the slot in between.
void BackgroundWorkerMediator::admitDownload(const Notification& download) {
    sendNotification(LOADING, true);
    if (slot_.isBusy())
        giveWay();
    // What the queue holds for the screens goes first: downloads that each ask for the next as the last arrives
    // would otherwise leave it no moment.
    auto* queue = facade().retrieveMediator<SilentRequestMediator>();
    if (!slot_.isBusy() && queue && queue->waits())
        queue->sendNow();
    if (slot_.isBusy()) {
        // The one asked for last goes once what is out has ended.
        const auto replaced = slot_.releaseDownload();
        // Stored before the replaced one is dropped, so that the handler of its fail notice
        // already meets the new state.
        slot_.holdBackDownload(download);
        if (replaced)
            dropDownload(*replaced);
        return;
    }
    startDownload(download);
}

void BackgroundWorkerMediator::startDownload(const Notification& download) {
    const auto& request = download.bodyAs<RemoteFileLoadVO>();
    // Kept because DOWNLOAD_STOPED is handled without a body: stopDownload could not tell
    // otherwise whom to notify.
    downloadFailure_ = {request.failNotice, request};
    downloadRequester_ = request.requester;
    slot_.occupyForDownload();
    carryDown(download);
}

// The next chunk request goes down directly. Sent as REQUEST_FILE_DATA in this core, it would
// reach admitDownload, find its own download in the slot and be held back as a new one.
void BackgroundWorkerMediator::takeLink(const RemoteFileLoadVO& download) {
    const Notification link(REQUEST_FILE_DATA, download);
    slot_.chain();
    if (!slot_.waitsForPause())
        return carryDown(link);
    // Pausing frees the slot, without which releaseHeldBack would return at once.
    slot_.pause(link);
    releaseHeldBack();
}

void BackgroundWorkerMediator::dropDownload(const Notification& download) {
    const auto& request = download.bodyAs<RemoteFileLoadVO>();
    const auto notice =
        std::visit([](const auto& each) { return QString::fromUtf8(each.name); }, request.completeNotice);
    const QString rival = slot_.request() ? slot_.request()->receiveNotification.text() : "downLoad";
    trace("忽略重复点击下载", rival + ' ' + notice);
    sendNotification(request.failNotice, request);
}

// The download's state is cleared before the sequel goes out. Its handler may ask for the next
// download, whose failure notice and requester would be wiped by a later clearing.
void BackgroundWorkerMediator::endDownload(const Notification& sequel) {
    slot_.endDownload();
    downloadFailure_ = {};
    downloadRequester_.reset();
    runtime().guard([&] { sendNotification(sequel); });
    releaseHeldBack();
    // Asks again instead of granting: releaseHeldBack may just have put something else on the
    // link, which then has to be stopped as well.
    if (quiting_)
        requestQuit();
}

void BackgroundWorkerMediator::stopDownload() {
    runtime().setKeepAwake(false);
    sendNotification(LOADING, false);
    // A copy, since endDownload clears the member. It goes out last, when the slot is no longer
    // held by this download.
    const auto failure = downloadFailure_;
    endDownload(quiting_ ? Notification() : Notification(DOWNLOAD_CANCELED, quitParameter_));
    sendNotification(failure);
}

// With an idle slot the quit is granted at once. Otherwise the current work is told to stop, and
// its last package or the end of the download leads to grantQuit.
void BackgroundWorkerMediator::requestQuit() {
    if (!slot_.isBusy())
        return grantQuit();
    quiting_ = true;
    sendNotification(slot_.isDownloading() ? CANCEL_DOWNLOAD : STOP_REC);
}

void BackgroundWorkerMediator::grantQuit() {
    quiting_ = false;
    sendNotification(SAFETY_QUIT, std::exchange(quitParameter_, {}));
}

} // namespace tendrel
