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
        begin(grabber, stamp);
        // Nor does a stock control hear the rest of a touch that nothing may take.
        if (!isDown_ && grabber)
            event.setExclusiveGrabber(point, nullptr);
    } else if (isDown_ && event.type() == QEvent::MouseMove) {
        cancelLost(grabber);
        announce(TouchPhase::Moved);
    } else if (isFinger && event.type() == QEvent::MouseButtonRelease) {
        // Also the lift of a touch that nothing took, which may be one of a double tap's.
        lastLift_ = Lift{.place = position_, .stamp = stamp, .at = runtime().elapsed()};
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

Duration TouchRouter::settledAt(QPointF place) const {
    const auto covers = [place](const DisplayObject* object) {
        return object && object->isOnStage() && object->isVisible() && object->stageBounds().contains(place);
    };
    if (!lastLift_ || QLineF(place, lastLift_->place).length() >= DOUBLE_TAP_SLOP ||
        std::ranges::none_of(settling_, covers))
        return {};
    return lastLift_->at + DOUBLE_TAP_TIME;
}

bool TouchRouter::continuesTaps(QPointF place, Duration stamp) const {
    return lastLift_ && stamp >= lastLift_->stamp && stamp - lastLift_->stamp < DOUBLE_TAP_TIME &&
           QLineF(place, lastLift_->place).length() < DOUBLE_TAP_SLOP;
}

bool TouchRouter::isSettling() const {
    return std::ranges::any_of(settling_, [&](const DisplayObject* settled) {
        return std::ranges::any_of(chain_, [&](const DisplayObject* object) { return object == settled; });
    });
}

void TouchRouter::begin(QQuickItem* grabber, Duration stamp) {
    cancel();
    start_ = position_;
    // A touch that begins taps of its own leaves alone what the taps before it brought.
    if (!continuesTaps(position_, stamp))
        settling_.clear();
    chain_.clear();
    for (QQuickItem* item = grabber; item; item = item->parentItem())
        if (auto* object = DisplayObject::from(item))
            chain_.emplace_back(object);
    // It is the rest of a double tap at what was there before, so it is no touch at all: nothing hears of it.
    if (isSettling()) {
        chain_.clear();
        return;
    }
    isDown_ = true;
    target_ = chain_.empty() ? Watched<DisplayObject>() : chain_.front();

    // A touch anywhere else ends the typing, and so closes the soft keyboard.
    QQuickItem* editor = stage_.window().activeFocusItem();
    if (editor && editor != grabber && editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        editor->setFocus(false);
    announce(TouchPhase::Began);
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
