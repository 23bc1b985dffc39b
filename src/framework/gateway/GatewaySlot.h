#pragma once

#include "shared/records/SendCommandVO.h"

#include <QSet>

namespace tendrel {

/// What is on the wire and what waits for it. `Global::isBusy` and `Global::isBeating` follow from this alone.
///
/// A download holds the slot as a chain of chunk requests. Between two of them it pauses for what waits: a request
/// that came while a chunk request was out goes before the next one.
class GatewaySlot {
public:
    const std::optional<SendCommandVO>& request() const { return sendVO_; }
    const std::optional<SendCommandVO>& heldBackRequest() const { return nextSendVO_; }
    bool isSilent() const { return sendVO_ && sendVO_->type == SendCommandVO::SILENT; }
    /// A download holds the slot: its chunk request is out, or it is on its way.
    bool isDownloading() const { return sendVO_ && sendVO_->receiveNotification == DOWNLOAD; }
    /// Requests wait for the download's next pause.
    bool waitsForPause() const { return nextSendVO_ || nextSilentVO_; }
    bool hasHeldBack() const { return waitsForPause() || nextSendCmd_ || pausedLink_; }
    bool isBusy() const { return sendVO_ || hasHeldBack(); }
    /// Whether a silent request is taken now: to go at once, or at the next pause of a download over the link.
    bool takesSilent() const { return !isBusy() || (isDownloading() && isChained_ && !nextSilentVO_); }

    void occupy(SendCommandVO request);
    void occupyForDownload();
    void free();
    /// The request goes out again. The rows that it has seen stay seen.
    void markResent(const Fields& fields);
    /// Notes the row, and tells whether the request wants it: a repeated one it does not.
    bool admitRow(const DataResultVO& row);

    /// The download has come for its next chunk request: it pauses between them. Its first may instead have gone to
    /// the HTTP route, which has none, so only from now on does a silent request wait for its pause.
    void chain();
    /// The download waits with its next chunk request, `link`, while what waited goes.
    void pause(Notification link);
    /// The download takes the slot back, to send the link that it paused with.
    std::optional<Notification> resume();
    /// The download has ended. What a request holds between two of its chunk requests stays.
    void endDownload();

    void holdBackRequest(SendCommandVO request);
    void holdBackSilent(SendCommandVO request);
    void holdBackDownload(Notification download);
    std::optional<SendCommandVO> releaseRequest();
    std::optional<SendCommandVO> releaseSilent();
    std::optional<Notification> releaseDownload();

private:
    static constexpr Topic<DataResultVO> DOWNLOAD{"downLoad"};

    void publish() const;

    std::optional<SendCommandVO> sendVO_;
    std::optional<SendCommandVO> nextSendVO_;
    std::optional<SendCommandVO> nextSilentVO_;
    std::optional<Notification> nextSendCmd_;
    std::optional<Notification> pausedLink_;
    bool isChained_ = false;
    QSet<QString> dataFilterMap_;
};

} // namespace tendrel
