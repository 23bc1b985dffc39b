/*
 * Slides one sprite that holds the content, the veil and the drawers, so a drawer parked just
 * outside an edge comes into view as everything shifts by its width. openSide_ says which drawer
 * is open, and is cleared as soon as closing starts, before the slide back has ended.
 */
#include "platform/controls/Drawers.h"

#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace tendrel {
namespace {

constexpr QColor VEIL{0, 0, 0, 70};
constexpr TweenTiming SLIDE{.duration = 250ms, .ease = QEasingCurve::OutCubic};

} // namespace

Drawers::Drawers() : veil_(&slider_->add<Quad>(stage().size().width(), stage().size().height(), VEIL)) {
    setSize(stage().size());
    veil_->setVisible(false);
    veil_->touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended)
            close();
    });
}

void Drawers::removeDrawer(Side side) {
    if (openSide_ == side)
        close();
    // A drawer may still be sliding out after close(). The slide is ended here at once, before its
    // drawer goes; with the other side open, the slider stays put.
    if (!openSide_) {
        slide_.cancel();
        slider_->setX(0);
        hideDrawers();
    }
    drawers_[int(side)].reset();
}

void Drawers::open(Side side) {
    DisplayObject* drawer = drawers_[int(side)].get();
    if (!drawer || openSide_ == side)
        return;
    openSide_ = side;
    hideDrawers();
    drawer->setHeight(height());
    // A left drawer 200 wide waits at -200, and the slider's move by 200 brings it to 0.
    drawer->setX(side == Side::Left ? -drawer->width() : width());
    drawer->setVisible(true);
    veil_->setVisible(true);
    backKey_.cancel();
    backKey_ = stage().holdBackKey(*this, [this] { close(); });
    slideTo(side == Side::Left ? drawer->width() : -drawer->width());
    opened.emit();
}

void Drawers::close() {
    if (!std::exchange(openSide_, std::nullopt))
        return;
    veil_->setVisible(false);
    backKey_.cancel();
    // The drawers stay visible until the slide back is done.
    slideTo(0, [this] { hideDrawers(); });
    closed.emit();
}

void Drawers::slideTo(double x, Callback done) {
    slide_.cancel();
    slide_ = tweenTo(*slider_, {.x = x}, SLIDE, std::move(done));
}

void Drawers::hideDrawers() {
    for (const auto& drawer : drawers_)
        if (drawer)
            drawer->setVisible(false);
}

} // namespace tendrel
