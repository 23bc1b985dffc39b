#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace tendrel {

void TouchRouter::follow(const QMouseEvent& event) {
    auto* grabber = qobject_cast<QQuickItem*>(event.exclusiveGrabber(event.points().first()));
    const bool isFinger = event.button() == Qt::LeftButton;
    position_ = stage_.gpuRoot().mapFromScene(event.scenePosition());

    if (isFinger && event.type() == QEvent::MouseButtonPress) {
        begin(grabber);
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

void TouchRouter::begin(QQuickItem* grabber) {
    cancel();
    isDown_ = true;
    start_ = position_;
    chain_.clear();
    for (QQuickItem* item = grabber; item; item = item->parentItem())
        if (auto* object = DisplayObject::from(item))
            chain_.emplace_back(object);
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
