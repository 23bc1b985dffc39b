/*
 * Swaps screens between two signals, and passes on what the shown screen dispatches.
 */
#include "platform/controls/ScreenNavigator.h"

#include "platform/display/Stage.h"

namespace tendrel {

ScreenNavigator::ScreenNavigator() {
    setSize(stage().size());
}

void ScreenNavigator::showScreen(Screen& screen) {
    transitionStart.emit();
    // `active_` already names the new screen while the old one is disposed.
    if (Screen* previous = std::exchange(active_, &screen))
        previous->dispose();
    screen.setSize(size());
    screen.dispatched.connect(*this, [this](const QString& type) { dispatched.emit(type); });
    addChild(screen);
    screen.validate();
    transitionComplete.emit();
}

} // namespace tendrel
