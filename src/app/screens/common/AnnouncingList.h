#pragma once

#include "components/lists/PullToRefreshList.h"
#include "platform/messaging/Facade.h"

namespace tendrel {

/// A list that tells the "core" core whenever it starts a refresh.
class AnnouncingList : public PullToRefreshList {
public:
    explicit AnnouncingList(Topic<> refreshStarted) : refreshStarted_(refreshStarted) {}

    void startRefresh() override {
        PullToRefreshList::startRefresh();
        Facade::core().sendNotification(refreshStarted_);
    }

private:
    Topic<> refreshStarted_;
};

} // namespace tendrel
