#pragma once

#include "components/lists/PullPictures.h"
#include "platform/controls/Scroller.h"

namespace tendrel {

class Image;

/// The signs at both ends of a list that asks for records when it is pulled, and the status that says which one shows.
class PullSigns final {
public:
    enum class Status { None, Clear, Normal, Pull, Loading, LoadingOld };

    /// `itemCount` gives nothing while the list has no collection.
    PullSigns(Scroller& list, const PullPictures& pictures, std::function<std::optional<int>()> itemCount);

    Status status() const { return status_; }
    /// Ends any loading.
    void clear();

    bool needBottomLoad = true;
    Signal<> newerWanted;
    Signal<> olderWanted;

private:
    void open();
    void followDrag();
    void place(Sprite& sign, double y) const;
    void layOut();
    void setStatus(Status status);
    void turn(Image& arrow, double from, double to);
    void sendWhenAtRest(Signal<>& wanted, Subscription& waiting);

    Scroller& list_;
    std::function<std::optional<int>()> itemCount_;
    Sprite& pullDownToRefresh_;
    Sprite& releaseToRefresh_;
    Sprite& loadingNewRecords_;
    Sprite& loadingOldRecords_;
    Image& pullArrow_;
    Image& releaseArrow_;
    Status status_ = Status::None;
    double releaseHeight_ = 0;
    Subscription dragging_;
    Subscription turning_;
    Subscription waitingForNewer_;
    Subscription waitingForOlder_;
};

} // namespace tendrel
