#pragma once

#include "platform/messaging/Topic.h"
#include "platform/runtime/Owner.h"

#include <memory>

namespace tendrel {

class AppBaseScreen;

/// A handle on the class of an in-desktop screen, by which others name it without including it.
struct ScreenClass {
    const char* name;
    std::unique_ptr<AppBaseScreen> (*construct)();

    template <class Kind>
    static constexpr ScreenClass of() {
        return {Kind::NAME, []() -> std::unique_ptr<AppBaseScreen> { return std::make_unique<Kind>(); }};
    }

    /// Constructs the screen and registers it, as one step.
    std::unique_ptr<AppBaseScreen> create() const;
};

/// A request for an in-desktop screen.
struct SwitchVO {
    const ScreenClass* screen = nullptr;
    std::any data;
    /// The created screen, while the switch is pending.
    Watched<AppBaseScreen> instance;

    SwitchVO clone() const { return {.screen = screen, .data = data}; }
};

/// The in-desktop navigator's notifications.
namespace LatticeSwitcher {

inline constexpr auto NAME = "LatticeSwitcher";
inline constexpr Topic<SwitchVO> SWITCH_SCREEN{"LatticeSwitcherswitchScreen"};
inline constexpr Topic<std::any> PREPARE_READY{"LatticeSwitcherprepareReady"};
inline constexpr Topic<bool> USE_SWITCH_ANIMATION{"LatticeSwitcheruseSwitchAnimation"};
inline constexpr Topic<> POP_SCREEN{"LatticeSwitcherpopScreen"};
/// A screen of that class has just been put on show.
inline constexpr Topic<const ScreenClass*> SCREEN_SHOWN{"LatticeSwitcherscreenShown"};

} // namespace LatticeSwitcher
} // namespace tendrel
