#include "components/lists/PullHolders.h"

#include "framework/assets/Assets.h"
#include "platform/display/Tween.h"

namespace tendrel {
namespace {

constexpr QPointF HEADER_LEAD{30, 25};
constexpr QPointF HEADER_TIP{127, 12};
constexpr QPointF FOOTER_TIP{160, 20};

void centerOn(DisplayObject& picture, QPointF place) {
    picture.centerPivot();
    picture.setPosition(place);
}

} // namespace

PullHeader::PullHeader(const PullPictures& pictures)
    : arrow_(add<Image>(pictures.arrow)), spinner_(add<MovieClip>(pictures.loadingFrames)),
      pullTip_(add<Image>(pictures.pullTip)), releaseTip_(add<Image>(pictures.releaseTip)),
      loadingTip_(add<Image>(pictures.loadingTip)),
      time_(add<TextField>("--:--:--",
                           TextFormat{.size = 10, .color = 0x9C9C9C, .align = Qt::AlignLeft | Qt::AlignVCenter})) {
    setTouchable(false);
    centerOn(arrow_, HEADER_LEAD);
    centerOn(spinner_, HEADER_LEAD);
    pullTip_.setPosition(HEADER_TIP);
    releaseTip_.setPosition(HEADER_TIP);
    loadingTip_.setPosition(142, HEADER_TIP.y());
    add<Image>(Assets::getTendrelTexture("pullToFresh/lastTips")).setPosition(113, 30);
    time_.setPosition(160, 25);
    time_.setSize(150, 18);
    setState(State::Resting);
}

void PullHeader::setState(State state) {
    arrow_.setVisible(state != State::Refreshing);
    spinner_.setVisible(state == State::Refreshing);
    pullTip_.setVisible(state == State::Resting);
    releaseTip_.setVisible(state == State::Armed);
    loadingTip_.setVisible(state == State::Refreshing);

    turning_.cancel();
    if (const double rotation = state == State::Armed ? -180 : 0; arrow_.rotation() != rotation)
        turning_ = tweenTo(arrow_, {.rotation = rotation}, {150ms});
}

PullFooter::PullFooter(const PullPictures& pictures)
    : moreTip_(add<Image>(Assets::getTendrelTexture("pullToFresh/moreTips"))),
      loadingTip_(add<Image>(pictures.loadingTip)), spinner_(add<MovieClip>(pictures.loadingFrames)) {
    setTouchable(false);
    centerOn(moreTip_, FOOTER_TIP);
    centerOn(loadingTip_, FOOTER_TIP);
    centerOn(spinner_, {290, FOOTER_TIP.y()});
    setLoading(false);
}

void PullFooter::setLoading(bool loading) {
    moreTip_.setVisible(!loading);
    loadingTip_.setVisible(loading);
    spinner_.setVisible(loading);
}

} // namespace tendrel
