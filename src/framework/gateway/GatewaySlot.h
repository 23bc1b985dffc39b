#pragma once

#include "shared/records/SendCommandVO.h"

#include <QSet>

namespace tendrel {

/// What is in flight and what is held back behind it. `Global::isBusy` and `Global::isBeating` follow from this alone.
class GatewaySlot {
public:
    const std::optional<SendCommandVO>& request() const { return sendVO_; }
    const std::optional<SendCommandVO>& heldBackRequest() const { return nextSendVO_; }
    bool isSilent() const { return sendVO_ && sendVO_->type == SendCommandVO::SILENT; }
    bool isDownloading() const { return sendVO_ && sendVO_->receiveNotification == DOWNLOAD; }
    bool hasHeldBack() const { return nextSendVO_ || nextSendCmd_; }
    bool isBusy() const { return sendVO_ || hasHeldBack(); }

    void occupy(SendCommandVO request);
    void occupyForDownload() { occupy({.receiveNotification = DOWNLOAD}); }
    void free();
    /// The request goes out again. The rows that it has seen stay seen.
    void markResent(const Fields& fields);
    /// Notes the row, and tells whether the request wants it: a repeated one it does not.
    bool admitRow(const DataResultVO& row);

    void holdBackRequest(SendCommandVO request);
    void holdBackDownload(Notification download);
    std::optional<SendCommandVO> releaseRequest();
    std::optional<Notification> releaseDownload();

private:
    static constexpr Topic<DataResultVO> DOWNLOAD{"downLoad"};

    void publish() const;

    std::optional<SendCommandVO> sendVO_;
    std::optional<SendCommandVO> nextSendVO_;
    std::optional<Notification> nextSendCmd_;
    QSet<QString> dataFilterMap_;
};

} // namespace tendrel
