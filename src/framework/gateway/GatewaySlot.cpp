#include "framework/gateway/GatewaySlot.h"

#include "shared/records/Reply.h"
#include "shared/state/Global.h"

namespace tendrel {

void GatewaySlot::occupy(SendCommandVO request) {
    sendVO_ = std::move(request);
    dataFilterMap_.clear();
    publish();
}

void GatewaySlot::free() {
    sendVO_.reset();
    publish();
}

void GatewaySlot::markResent(const Fields& fields) {
    sendVO_->sendParameters = fields;
}

bool GatewaySlot::admitRow(const DataResultVO& row) {
    const auto key = Reply(row).status();
    const bool isRepeated = dataFilterMap_.contains(key);
    dataFilterMap_.insert(key);
    return !isRepeated || !sendVO_->doFilter;
}

void GatewaySlot::holdBackRequest(SendCommandVO request) {
    nextSendVO_ = std::move(request);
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

std::optional<Notification> GatewaySlot::releaseDownload() {
    auto download = std::exchange(nextSendCmd_, std::nullopt);
    publish();
    return download;
}

void GatewaySlot::publish() const {
    Global::isBusy = isBusy();
    Global::isBeating = isSilent();
}

} // namespace tendrel
