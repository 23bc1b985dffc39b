#include "framework/link/SilentRequestMediator.h"

#include "framework/link/PackData.h"
#include "framework/link/Request.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr auto RETRY_DELAY = 500ms;

/// The SCREEN rule. What a screen left behind must not cost the screen after it its data.
bool supersedes(const SendCommandVO& completed, const SendCommandVO& waiting) {
    return (completed.type & waiting.type & SendCommandVO::SCREEN) && !waiting.essential &&
           (completed.isAwaited() || !waiting.isAwaited());
}

} // namespace

SilentRequestMediator::SilentRequestMediator() : Mediator(NAME) {
    on(CoreConst::SILENT_SEND, &SilentRequestMediator::enqueue);
    on(RECEIVED, &SilentRequestMediator::receive);
    on(CoreConst::CLEAN_SILENT_REQUESTS, [this] { dropIf([](const auto&) { return true; }); });
}

void SilentRequestMediator::enqueue(SendCommandVO request) {
    if ((request.type & SendCommandVO::UNIQUE) && hasTwin(request)) {
        reportDropped(request);
        return;
    }
    request.sendParameters = PackData::app.CmdIStr;
    waiting_.push_back(std::move(request));
    if (!sending_ && !retry_.isActive())
        sendHead();
    else if (sending_)
        retryLater();
}

bool SilentRequestMediator::hasTwin(const SendCommandVO& request) const {
    const auto isTwin = [&](const SendCommandVO& other) {
        return other.receiveNotification == request.receiveNotification && other.isAwaited();
    };
    return (sending_ && isTwin(*sending_)) || std::ranges::any_of(waiting_, isTwin);
}

void SilentRequestMediator::sendHead() {
    retry_.cancel();
    // Each would hold the link for nobody, and a server that breaks them would make everything else wait.
    std::erase_if(waiting_, [](const SendCommandVO& each) { return !each.isWanted(); });
    dropExpired();
    if (waiting_.empty())
        return;
    if (Global::isBusy)
        sendNotification(WAITS);
    // The link may have given way, and then what it gave up may have had the head sent from its handler.
    if (sending_ || waiting_.empty())
        return;
    if (Global::isBusy) {
        retryLater();
        return;
    }
    sending_ = std::move(waiting_.front());
    trace(sending_->command(), NAME, int(waiting_.size()));
    waiting_.pop_front();

    auto silent = *sending_;
    silent.type = SendCommandVO::SILENT;
    silent.sentFor = sending_->sender;
    silent.rows = Rows::AsTheyCome;
    sendRequest(*this, *sending_->intent, RECEIVED, sending_->sendParameters, std::move(silent));
}

void SilentRequestMediator::retryLater() {
    retry_.cancel();
    retry_ = runtime().delayedCall(*this, RETRY_DELAY, [this] {
        if (!sending_)
            return sendHead();
        // What is out may have lost its requester meanwhile, and those behind it wait.
        dropExpired();
        if (!waiting_.empty()) {
            sendNotification(WAITS);
            retryLater();
        }
    });
}

void SilentRequestMediator::dropExpired() {
    const Duration now = runtime().elapsed();
    dropIf([now](const SendCommandVO& each) { return each.dueBy && *each.dueBy <= now; });
}

void SilentRequestMediator::receive(const DataResultVO& package) {
    if (!sending_)
        return;
    if (!package.isEnd) {
        deliverReply(facade(), *sending_, package);
        return;
    }
    auto request = *std::exchange(sending_, std::nullopt);
    // Also keeps what the handlers below enqueue from starting before they have all run.
    retryLater();
    if (package.type == DataResultVO::BUSY)
        waiting_.push_front(std::move(request));
    else
        complete(request, package);
}

void SilentRequestMediator::complete(const SendCommandVO& request, const DataResultVO& package) {
    auto sent = request;
    sent.type = SendCommandVO::SILENT;
    sendNotification(CoreConst::SILENT_SENDED, sent);
    // Before the delivery, so that a request which the handler makes stays in the queue.
    dropIf([&](const SendCommandVO& waiting) { return supersedes(request, waiting); });
    deliverReply(facade(), request, package);
    sendHead();
}

void SilentRequestMediator::dropIf(const std::function<bool(const SendCommandVO&)>& isDropped) {
    std::vector<SendCommandVO> dropped;
    std::ranges::copy_if(waiting_, std::back_inserter(dropped), isDropped);
    std::erase_if(waiting_, isDropped);
    std::ranges::for_each(dropped, reportDropped);
}

} // namespace tendrel
