#include "components/lists/PullSigns.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Runtime.h"

#include <cmath>

namespace tendrel {
namespace {

/// Between a sign and the edge that it sits at.
constexpr double PADDING_BOTTOM = 5;
/// Older records take this much less of a pull than newer ones.
constexpr double OLDER_LEEWAY = 20;
constexpr QPointF TIP_PLACE{50, 15};
constexpr double POINTING_UP = -180;
constexpr TweenTiming TURN{300ms};

Sprite& addSign(DisplayObject& parent, const Texture& tip) {
    auto& sign = parent.add<Sprite>();
    sign.setTouchable(false);
    sign.setVisible(false);
    if (tip)
        sign.add<Image>(tip).setPosition(TIP_PLACE);
    return sign;
}

/// A sign keeps the size that it has with its first picture at rest, however that turns.
template <class Picture, class Source>
Picture& addLead(Sprite& sign, const Source& source) {
    auto& picture = sign.add<Picture>(source);
    picture.centerPivot();
    picture.setPosition(picture.pivot());
    sign.setSize(sign.localBounds().size());
    return picture;
}

} // namespace

PullSigns::PullSigns(Scroller& list, const PullPictures& pictures, std::function<std::optional<int>()> itemCount)
    : list_(list), itemCount_(std::move(itemCount)), pullDownToRefresh_(addSign(list.content(), pictures.pullTip)),
      releaseToRefresh_(addSign(list.content(), pictures.releaseTip)),
      loadingNewRecords_(addSign(list, pictures.loadingTip)), loadingOldRecords_(addSign(list, {})),
      pullArrow_(addLead<Image>(pullDownToRefresh_, pictures.arrow)),
      releaseArrow_(addLead<Image>(releaseToRefresh_, pictures.arrow)) {
    addLead<MovieClip>(loadingNewRecords_, pictures.loadingFrames);
    addLead<MovieClip>(loadingOldRecords_, pictures.loadingFrames);
    loadingOldRecords_.setVisible(true);

    // By then the list has been given its size and its first collection, and no reply can have come.
    list.addedToStage.connect(list, [this] { runtime().post(list_, [this] { open(); }); });
    list.dragBegan.connect(list, [this] {
        layOut();
        setStatus(Status::Normal);
        dragging_ = list_.scrolled.connect(list_, [this] { followDrag(); });
    });
    list.dragEnded.connect(list, [this] {
        dragging_.cancel();
        if (status_ == Status::Pull)
            setStatus(Status::Loading);
    });
}

void PullSigns::clear() {
    if (!list_.isOnStage())
        return;
    layOut();
    setStatus(Status::Clear);
}

void PullSigns::open() {
    const auto count = itemCount_();
    if (count) {
        layOut();
        setStatus(*count == 0 ? Status::Loading : Status::Clear);
        if (*count == 0)
            list_.scrollTo(0);
    } else if (status_ == Status::None) {
        // Until the first status, this sign stands for the first load.
        place(loadingOldRecords_, PADDING_BOTTOM);
    }
}

void PullSigns::followDrag() {
    const double position = list_.scrollPosition();
    if (position < -releaseHeight_) {
        setStatus(Status::Pull);
    } else if (position > list_.maxScrollPosition() + releaseHeight_ - OLDER_LEEWAY) {
        if (needBottomLoad && itemCount_() > 0)
            setStatus(Status::LoadingOld);
    } else if (position > -releaseHeight_) {
        setStatus(Status::Normal);
    }
}

void PullSigns::place(Sprite& sign, double y) const {
    sign.setPosition(std::floor((list_.width() - sign.width()) / 2), y);
}

void PullSigns::layOut() {
    place(pullDownToRefresh_, -pullDownToRefresh_.height() - PADDING_BOTTOM);
    place(releaseToRefresh_, -releaseToRefresh_.height() - PADDING_BOTTOM);
    place(loadingNewRecords_, PADDING_BOTTOM);
    place(loadingOldRecords_, std::floor(list_.height() - loadingOldRecords_.height() - PADDING_BOTTOM));
    releaseHeight_ = 1.5 * pullDownToRefresh_.height();
}

void PullSigns::setStatus(Status status) {
    const bool isLoading = status_ == Status::Loading || status_ == Status::LoadingOld;
    if (status == status_ || (isLoading && status != Status::Clear))
        return;
    status_ = status;

    pullDownToRefresh_.setVisible(status == Status::Normal || status == Status::Clear);
    releaseToRefresh_.setVisible(status == Status::Pull);
    loadingNewRecords_.setVisible(status == Status::Loading);
    loadingOldRecords_.setVisible(status == Status::LoadingOld);

    if (status == Status::Loading)
        sendWhenAtRest(newerWanted, waitingForNewer_);
    else if (status == Status::LoadingOld)
        sendWhenAtRest(olderWanted, waitingForOlder_);
    else if (status == Status::Pull)
        turn(releaseArrow_, 0, POINTING_UP);
    else
        turn(pullArrow_, POINTING_UP, 0);

    const auto roomFor = [](const Sprite& sign) { return sign.isShown() ? sign.height() + 2 * PADDING_BOTTOM : 0; };
    list_.setPaddingTop(roomFor(loadingNewRecords_));
    list_.setPaddingBottom(roomFor(loadingOldRecords_));
}

void PullSigns::turn(Image& arrow, double from, double to) {
    turning_.cancel();
    arrow.setRotation(from);
    turning_ = tweenTo(arrow, {.rotation = to}, TURN);
}

void PullSigns::sendWhenAtRest(Signal<>& wanted, Subscription& waiting) {
    if (waiting.isActive())
        return;
    waiting = list_.scrollCompleted.connect(list_, [&] {
        waiting.cancel();
        wanted.emit();
    });
}

} // namespace tendrel
