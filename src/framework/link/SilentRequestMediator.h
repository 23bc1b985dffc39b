#pragma once

#include "platform/messaging/Mediator.h"
#include "platform/runtime/Subscription.h"
#include "shared/records/SendCommandVO.h"

#include <deque>

namespace tendrel {

/// The silent queue: sends the requests marked QUEUE one after another, whenever the gateway is idle.
class SilentRequestMediator final : public Mediator {
public:
    static constexpr auto NAME = "SilentRequestMediator";
    /// Sent while requests wait for the link, so that what holds it for nobody gives way.
    static constexpr Topic<> WAITS{"CoresilentWaits"};

    SilentRequestMediator();

    /// Whether requests wait that it has not sent yet.
    bool waits() const { return !sending_ && !waiting_.empty(); }
    /// Sends the next one, if the gateway takes it now.
    void sendNow() { sendHead(); }

private:
    static constexpr Topic<DataResultVO> RECEIVED{"silentRequestRec"};

    void enqueue(SendCommandVO request);
    bool hasTwin(const SendCommandVO& request) const;
    void sendHead();
    void retryLater();
    /// Past its time, a request ends as lost wherever it waits.
    void dropExpired();
    void receive(const DataResultVO& package);
    void complete(const SendCommandVO& request, const DataResultVO& package);
    void dropIf(const std::function<bool(const SendCommandVO&)>& isDropped);

    std::deque<SendCommandVO> waiting_;
    std::optional<SendCommandVO> sending_;
    Subscription retry_;
};

} // namespace tendrel
