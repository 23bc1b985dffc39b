#pragma once

#include "framework/switching/SwitchScreenVO.h"

#include <optional>

namespace tendrel {

/// Switches to screens whose classes live in modules: it has the modules loaded first, with the input locked.
class SwitchModuleMediator final : public Mediator {
public:
    static constexpr auto NAME = "SwitchModuleMediator";
    SwitchModuleMediator();

private:
    void loadModules(const ScreenBatch& entries);
    void switchScreens();

    std::optional<ScreenBatch> waiting_;
};

} // namespace tendrel
