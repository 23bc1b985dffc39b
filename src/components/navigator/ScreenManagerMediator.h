#pragma once

#include "components/navigator/AppBaseScreen.h"
#include "components/navigator/LatticeScreenStack.h"
#include "platform/display/Owned.h"

namespace tendrel {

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
class ScreenManagerMediator final : public Mediator {
public:
    static constexpr auto NAME = "ScreenManagerMediator";
    explicit ScreenManagerMediator(ScreenNavigator& navigator);

    const LatticeScreenStack& history() const { return history_; }

    ScreenManager screenManager;

private:
    void onRemove() override;

    void beginSwitch(const SwitchVO& request);
    void finishSwitch(const std::any& prepareVo);
    void stepBack();

    LatticeScreenStack history_;
    std::optional<SwitchVO> pending_;
    /// The pending screen's parent until it is shown. It is never on the stage.
    Owned<Sprite> wings_ = std::make_unique<Sprite>();
    bool isSteppingBack_ = false;
};

} // namespace tendrel
