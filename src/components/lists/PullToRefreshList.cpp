#include "components/lists/PullToRefreshList.h"

#include "components/lists/PullHolders.h"
#include "components/sound/SoundRecords.h"
#include "platform/io/Dates.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"

namespace tendrel {
namespace {

constexpr double THRESHOLD = -PullHeader::HEIGHT;
constexpr double LOAD_PULL = 15;
constexpr double TALLEST_WITHOUT_FOOTER = 400;
constexpr double SOUND_VOLUME = 0.5;

} // namespace

PullToRefreshList::PullToRefreshList()
    : header_(add<PullHeader>()), scroller_(add<ScrollContainer>()), footer_(add<PullFooter>()) {
    setGap(2);
    setShowScrollBar(false);
    scroller_.setClip(false);
    scroller_.setAlwaysScrolls(true);
    scroller_.setPaddingBottom(PullFooter::HEIGHT);
    footer_.setVisible(false);
    placeHolders();

    scroller_.scrolled.connect(*this, [this] { scrollHandle(); });
    scroller_.touched.connect(*this, [this](const Touch& touch) { touchHandle(touch); });
}

void PullToRefreshList::draw() {
    scroller_.setSize(size());
    scroller_.measure();
    setItemVisible(scroller_.scrollPosition());
}

void PullToRefreshList::setUsePullRefresh(bool use) {
    usePullRefresh_ = use;
    header_.setVisible(use);
}

void PullToRefreshList::setUseBottomMore(bool use) {
    useBottomMore_ = use;
    setBottomVisible(use);
}

void PullToRefreshList::setBottomVisible(bool visible) {
    footer_.setVisible(visible);
    scroller_.setPaddingBottom(visible ? PullFooter::HEIGHT : 0);
}

bool PullToRefreshList::hasMore() const {
    return footer_.isShown();
}

void PullToRefreshList::addItemAt(DisplayObject& row, int index) {
    scroller_.content().addChildAt(row, index);
    setBottomHolderY();
}

void PullToRefreshList::removeItemAt(int index, Removal removal) {
    DisplayObject& row = getItemAt(index);
    row.setVisible(true);
    removal == Removal::Dispose ? row.dispose() : row.removeFromParent();
    setBottomHolderY();
}

void PullToRefreshList::setBottomHolderY() {
    draw();
    if (useBottomMore_) {
        bottomY_ = scroller_.contentHeight();
        setBottomVisible(bottomY_ > TALLEST_WITHOUT_FOOTER);
        placeHolders();
    }
}

void PullToRefreshList::placeHolders() {
    const double contentTop = scroller_.paddingTop() - scroller_.scrollPosition();
    header_.setY(contentTop - PullHeader::HEIGHT);
    footer_.setY(contentTop + bottomY_);
}

void PullToRefreshList::setItemVisible(double position) {
    const double top = position - scroller_.paddingTop();
    const double bottom = top + height() + scroller_.paddingBottom();
    for (DisplayObject* row : scroller_.content().childObjects())
        row->setVisible(row->y() <= bottom && row->bottom() >= top);
}

void PullToRefreshList::scrollHandle() {
    const double position = scroller_.scrollPosition();
    setItemVisible(position);
    placeHolders();
    if (isLoading_ || isArmed_ == (position <= THRESHOLD))
        return;

    isArmed_ = !isArmed_;
    header_.setState(isArmed_ ? PullHeader::State::Armed : PullHeader::State::Resting);
    if (usePullRefresh_)
        Facade::core().sendNotification(CoreConst::PLAY_EFFECT_SOUND, {isArmed_ ? "pull" : "release", SOUND_VOLUME});
}

void PullToRefreshList::touchHandle(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended)
        return;
    const double position = scroller_.scrollPosition();
    if (usePullRefresh_ && !isLoading_ && position < THRESHOLD)
        startRefresh();
    if (useBottomMore_ && hasMore() && position >= scroller_.maxScrollPosition() + LOAD_PULL)
        startLoad();
}

void PullToRefreshList::startRefresh() {
    validate();
    isLoading_ = true;
    header_.setState(PullHeader::State::Refreshing);
    scroller_.setPaddingTop(PullHeader::HEIGHT);
    placeHolders();
    scroller_.scrollTo(0, 200ms);
}

void PullToRefreshList::endRefresh() {
    draw();
    scroller_.setPaddingTop(0);
    scroller_.scrollTo(0);
    placeHolders();

    isLoading_ = false;
    isArmed_ = false;
    freshTime_ = runtime().now();
    header_.setState(PullHeader::State::Resting);
    header_.setTime(formatDate(freshTime_, "HH:mm:ss"));
}

void PullToRefreshList::startLoad() {
    footer_.setLoading(true);
}

void PullToRefreshList::ovuLoad() {
    ++numShowPage;
    footer_.setLoading(false);
}

double PullToRefreshList::verPosition() {
    draw();
    return scroller_.maxScrollPosition();
}

void PullToRefreshList::setVerPosition(double position) {
    draw();
    scroller_.scrollTo(position);
}

} // namespace tendrel
