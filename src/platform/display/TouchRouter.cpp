#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <QLineF>
#include <QMouseEvent>
#include <QQuickWindow>

namespace tendrel {

void TouchRouter::follow(QMouseEvent& event) {
    const QEventPoint& point = event.points().first();
    auto* grabber = qobject_cast<QQuickItem*>(event.exclusiveGrabber(point));
    const bool isFinger = event.button() == Qt::LeftButton;
    position_ = stage_.gpuRoot().mapFromScene(event.scenePosition());
    // Qt takes a time stamp of 0 for none.
    const Duration stamp = event.timestamp() > 0 ? Duration(event.timestamp()) : runtime().elapsed();

    if (isFinger && event.type() == QEvent::MouseButtonPress) {
        // Nor does a stock control hear the rest of a touch that it may not take.
        if (!begin(grabber, stamp) && grabber)
            event.setExclusiveGrabber(point, nullptr);
    } else if (isDown_ && event.type() == QEvent::MouseMove) {
        cancelLost(grabber);
        announce(TouchPhase::Moved);
    } else if (isFinger && event.type() == QEvent::MouseButtonRelease) {
        // Also the lift of a touch that nothing took, which may be one of a double tap's.
        if (QLineF(position_, start_).length() < DOUBLE_TAP_SLOP)
            lastLift_ = Lift{.place = position_, .stamp = stamp, .at = runtime().elapsed()};
        else
            lastLift_.reset();
        if (std::exchange(isDown_, false)) {
            cancelLost(nullptr);
            announce(TouchPhase::Ended);
        }
    }
}

void TouchRouter::cancel() {
    if (std::exchange(isDown_, false))
        announce(TouchPhase::Cancelled);
}

void TouchRouter::settle(const DisplayObject& object) {
    cancel();
    std::erase_if(settling_, [](const auto& each) { return !each; });
    settling_.emplace_back(&object);
}

Duration TouchRouter::settledAt(const DisplayObject& object) const {
    const bool isSettling = std::ranges::any_of(settling_, [&](const DisplayObject* settled) {
        return settled && (settled == &object || settled->isAncestorOf(&object));
    });
    if (!lastLift_ || QLineF(object.stageBounds().center(), lastLift_->place).length() >= DOUBLE_TAP_SLOP ||
        (tookFirstTouch(&object) && object.isTouchable() && !isSettling))
        return {};
    return lastLift_->at + DOUBLE_TAP_TIME;
}

bool TouchRouter::continuesTaps(QPointF place, Duration stamp) const {
    return lastLift_ && stamp >= lastLift_->stamp && stamp - lastLift_->stamp < DOUBLE_TAP_TIME &&
           QLineF(place, lastLift_->place).length() < DOUBLE_TAP_SLOP;
}

bool TouchRouter::tookFirstTouch(const DisplayObject* object) const {
    return object && std::ranges::any_of(firstChain_, [&](const DisplayObject* first) { return first == object; });
}

bool TouchRouter::hasActed(const DisplayObject* object) const {
    return object && std::ranges::any_of(settling_, [&](const DisplayObject* settled) { return settled == object; });
}

bool TouchRouter::begin(QQuickItem* grabber, Duration stamp) {
    cancel();
    start_ = position_;
    std::vector<Watched<DisplayObject>> under;
    for (QQuickItem* item = grabber; item; item = item->parentItem())
        if (auto* object = DisplayObject::from(item))
            under.emplace_back(object);
    chain_.clear();
    const bool isRest = continuesTaps(position_, stamp);
    if (!isRest) {
        // A touch that begins taps of its own leaves alone what the taps before it brought.
        settling_.clear();
        firstChain_ = under;
        chain_ = under;
    } else if (std::ranges::any_of(under, [this](const DisplayObject* object) { return hasActed(object); })) {
        // The rest of a double tap at what has acted on its first: it is no touch at all, and nothing hears of it.
        return false;
    } else {
        // The rest of a double tap reaches what its first tap reached, where that is still under the finger, and
        // nothing that its first tap opened or uncovered, nor what has come under the finger since. The stage hears
        // of it, as of any touch, with what it reached.
        std::ranges::copy_if(under, std::back_inserter(chain_),
                             [this](const DisplayObject* object) { return tookFirstTouch(object); });
    }
    isDown_ = true;
    target_ = chain_.empty() ? Watched<DisplayObject>() : chain_.front();

    // A touch anywhere else ends the typing, and so closes the soft keyboard.
    QQuickItem* editor = stage_.window().activeFocusItem();
    if (editor && editor != grabber && editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        editor->setFocus(false);
    announce(TouchPhase::Began);
    return !isRest || (!under.empty() && !chain_.empty() && chain_.front() == under.front());
}

void TouchRouter::cancelLost(const QQuickItem* grabber) {
    const auto isLost = [grabber](const DisplayObject* object) {
        return !object || !object->isOnStage() || !object->isVisible() || !object->isTouchable() ||
               (grabber && grabber->isAncestorOf(object));
    };
    std::vector<Watched<DisplayObject>> lost;
    std::copy_if(chain_.begin(), chain_.end(), std::back_inserter(lost), isLost);
    std::erase_if(chain_, isLost);
    for (const auto& object : lost)
        tell(object, TouchPhase::Cancelled);
}

void TouchRouter::announce(TouchPhase phase) {
    for (const auto& object : chain_)
        tell(object, phase);
    runtime().guard([&] { stage_.touched.emit({phase, position_, start_, target_}); });
}

void TouchRouter::tell(DisplayObject* object, TouchPhase phase) const {
    if (object)
        runtime().guard([&] { object->touched.emit({phase, position_, start_, target_}); });
}

} // namespace tendrel
