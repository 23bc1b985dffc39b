#pragma once

#include "platform/controls/Control.h"

namespace tendrel {

/// A control that fills a navigator. It builds its view in `initialize`, when it is first shown.
class Screen : public Control {
public:
    /// An event by its type, for a navigation that is driven by a table of events.
    Signal<const QString&> dispatched;
};

/// Shows one screen at a time.
class ScreenNavigator : public Control {
public:
    ScreenNavigator();

    /// Takes the screen over and shows it at once. The one before is disposed first, so the two never overlap.
    void showScreen(Screen& screen);
    Screen* activeScreen() const { return active_; }

    Signal<> transitionStart;
    Signal<> transitionComplete;
    /// The events of the screen that is shown.
    Signal<const QString&> dispatched;

private:
    Watched<Screen> active_;
};

} // namespace tendrel
