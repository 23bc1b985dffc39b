#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace tendrel {

void TouchRouter::follow(QMouseEvent& event) {
    const QEventPoint& point = event.points().first();
    auto* grabber = qobject_cast<QQuickItem*>(event.exclusiveGrabber(point));
    const bool isFinger = event.button() == Qt::LeftButton;
    position_ = stage_.gpuRoot().mapFromScene(event.scenePosition());

    if (isFinger && event.type() == QEvent::MouseButtonPress) {
        begin(grabber);
        // Nor does a stock control hear the rest of a touch that nothing may take.
        if (!isDown_ && grabber)
            event.setExclusiveGrabber(point, nullptr);
    } else if (isDown_ && event.type() == QEvent::MouseMove) {
        cancelLost(grabber);
        announce(TouchPhase::Moved);
    } else if (isDown_ && isFinger) {
        isDown_ = false;
        cancelLost(nullptr);
        announce(TouchPhase::Ended);
    }
}

void TouchRouter::cancel() {
    if (std::exchange(isDown_, false))
        announce(TouchPhase::Cancelled);
}

void TouchRouter::settle(const DisplayObject& object) {
    cancel();
    std::erase_if(settling_, [now = runtime().elapsed()](const Settling& each) { return each.until <= now; });
    settling_.push_back({&object, runtime().elapsed() + SETTLE_TIME});
}

Duration TouchRouter::settledAt(QPointF place) const {
    Duration settled{};
    for (const auto& [object, until] : settling_)
        if (object && object->isOnStage() && object->isVisible() && object->stageBounds().contains(place))
            settled = std::max(settled, until);
    return settled;
}

bool TouchRouter::isSettling() const {
    const Duration now = runtime().elapsed();
    return std::ranges::any_of(settling_, [&](const Settling& each) {
        return each.until > now &&
               std::ranges::any_of(chain_, [&](const DisplayObject* object) { return object == each.object; });
    });
}

void TouchRouter::begin(QQuickItem* grabber) {
    cancel();
    start_ = position_;
    chain_.clear();
    for (QQuickItem* item = grabber; item; item = item->parentItem())
        if (auto* object = DisplayObject::from(item))
            chain_.emplace_back(object);
    // It is the rest of a tap at what was there before, so it is no touch at all: nothing hears of it.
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
