/*
 * Supplies a screen with its view and its frame clock, and reports when its data is there.
 */
#include "framework/switching/ScreenBaseMediator.h"

#include "platform/runtime/Runtime.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

ViewClass ScreenBaseMediator::viewClass() const {
    throw Error("get viewClass must be implemented");
}

DisplayObject& ScreenBaseMediator::obtainView() {
    if (!view_) {
        // createdView_ owns the new view while view_ only watches it; a view that was set from
        // outside is not owned here.
        createdView_ = viewClass().create();
        view_ = createdView_.get();
    }
    return *view_;
}

void ScreenBaseMediator::setRunEnterFrames(bool run) {
    frameClock_.cancel();
    if (!run)
        return;
    frameClock_ = runtime().eachFrame(*this, [this, last = runtime().elapsed()]() mutable {
        const Duration now = runtime().elapsed();
        // The exchange keeps this frame's time for the next one: frames at 2.00 and 2.02 seconds
        // pass on 0.02.
        advanceTime(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    });
}

void ScreenBaseMediator::reportReady(const ScreenEntry& entry) const {
    sendNotification(WorldConst::SCREEN_PREPARE_READY, entry);
}

} // namespace tendrel
