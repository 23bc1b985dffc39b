#pragma once

#include "components/navigator/AppBaseScreen.h"
#include "components/navigator/LatticeScreenStack.h"
#include "platform/display/Owned.h"

namespace tendrel {

struct KeyEvent;

/// Puts prepared screens into the control set's navigator.
class ScreenManager {
public:
    explicit ScreenManager(ScreenNavigator& navigator) : navigator_(navigator) {}

    ScreenNavigator& navigator() const { return navigator_; }
    void switchToScreen(AppBaseScreen& screen, std::any data = {}, std::any prepareVo = {});

    /// The desktop's navigator has no transition, so a switch is immediate either way.
    bool useSwitchAnimation = true;

private:
    ScreenNavigator& navigator_;
};

/// The in-desktop navigator: it creates the screen that is asked for, lets it prepare, and shows it when it is ready.
///
/// A screen that waits for its data holds only itself. Whatever is asked for while it prepares, a switch or the back
/// key, gives it up at once: it is disposed unseen, so that its queries go no further and its changes still go out.
/// The switch then goes where it was asked, and the back key leaves the person on the screen on show.
class ScreenManagerMediator final : public Mediator {
public:
    static constexpr auto NAME = "ScreenManagerMediator";
    explicit ScreenManagerMediator(ScreenNavigator& navigator);

    const LatticeScreenStack& history() const { return history_; }
    /// Whether that screen is the one being prepared.
    bool awaits(const AppBaseScreen& screen) const { return pending_ && pending_->instance == &screen; }
    /// What a press of the back key or of a back button does first: it gives up the screen that waits to be shown, if
    /// there is one, and tells whether it did. The screen on show stays.
    bool giveUpWaiting();

    ScreenManager screenManager;

private:
    void onRemove() override;

    void beginSwitch(const SwitchVO& request);
    void finishSwitch(const std::any& prepareVo);
    void stepBack();
    /// Disposes the screen being prepared, if there is one, and leaves the navigator idle. The screen on show stays.
    bool giveUp();
    void takeBackKey(KeyEvent& key);

    LatticeScreenStack history_;
    std::optional<SwitchVO> pending_;
    /// The pending screen's parent until it is shown. It is never on the stage.
    Owned<Sprite> wings_ = std::make_unique<Sprite>();
    bool isSteppingBack_ = false;
    /// While a ready screen is put on show, which may ask for switches as it is built.
    bool isShowing_ = false;
    Scope keys_;
};

} // namespace tendrel
