/*
 * Keeps one entry on the wire and at most one waiting of each kind, and derives the two global
 * flags from them. The mutators that change what the flags depend on end in publish(), so a new
 * one has to do the same. A download is marked by a placeholder request named DOWNLOAD; pausing
 * moves its link aside and frees the slot, and resume() puts the placeholder back.
 */
#include "framework/gateway/GatewaySlot.h"

#include "shared/records/Reply.h"
#include "shared/state/Global.h"

namespace tendrel {

void GatewaySlot::occupy(SendCommandVO request) {
    sendVO_ = std::move(request);
    dataFilterMap_.clear();
    publish();
}

void GatewaySlot::occupyForDownload() {
    isChained_ = false;
    occupy({.receiveNotification = DOWNLOAD});
}

void GatewaySlot::free() {
    sendVO_.reset();
    publish();
}

void GatewaySlot::markResent(const Fields& fields) {
    sendVO_->sendParameters = fields;
}

// The key is noted even without doFilter, when each row passes. With it, two rows of equal status
// give true, then false.
bool GatewaySlot::admitRow(const DataResultVO& row) {
    const auto key = Reply(row).status();
    const bool isRepeated = dataFilterMap_.contains(key);
    dataFilterMap_.insert(key);
    return !isRepeated || !sendVO_->doFilter;
}

void GatewaySlot::chain() {
    isChained_ = true;
    publish();
}

void GatewaySlot::pause(Notification link) {
    pausedLink_ = std::move(link);
    free();
}

std::optional<Notification> GatewaySlot::resume() {
    auto link = std::exchange(pausedLink_, std::nullopt);
    // Not occupyForDownload, which would reset isChained_: a resumed download goes on taking
    // silent requests for its next pause.
    if (link)
        occupy({.receiveNotification = DOWNLOAD});
    return link;
}

void GatewaySlot::endDownload() {
    pausedLink_.reset();
    isChained_ = false;
    if (isDownloading())
        sendVO_.reset();
    publish();
}

void GatewaySlot::holdBackRequest(SendCommandVO request) {
    nextSendVO_ = std::move(request);
    publish();
}

void GatewaySlot::holdBackSilent(SendCommandVO request) {
    nextSilentVO_ = std::move(request);
    publish();
}

void GatewaySlot::holdBackDownload(Notification download) {
    nextSendCmd_ = std::move(download);
    publish();
}

std::optional<SendCommandVO> GatewaySlot::releaseRequest() {
    auto request = std::exchange(nextSendVO_, std::nullopt);
    publish();
    return request;
}

std::optional<SendCommandVO> GatewaySlot::releaseSilent() {
    auto request = std::exchange(nextSilentVO_, std::nullopt);
    publish();
    return request;
}

std::optional<Notification> GatewaySlot::releaseDownload() {
    auto download = std::exchange(nextSendCmd_, std::nullopt);
    publish();
    return download;
}

// A plain or silent request on the wire makes isBusy true; a chained download with no silent
// request waiting leaves it false.
void GatewaySlot::publish() const {
    Global::isBusy = !takesSilent();
    Global::isBeating = isSilent();
}

} // namespace tendrel
