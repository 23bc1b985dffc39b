#pragma once

#include "platform/messaging/Mediator.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"

namespace tendrel {

/// Turns the word that the app may start into the order to show its first screen.
class AppInitMediator final : public Mediator {
public:
    static constexpr auto NAME = "AppInitMediator";

    AppInitMediator() : Mediator(NAME) {
        for (const Topic<> start : {WorldConst::STARTUP_APP, CoreConst::CORE_READY})
            on(start, [this] { sendNotification(WorldConst::SWITCH_FIRST_SCREEN); });
    }
};

/// This app has no data to fetch before it starts, so it is ready as soon as it is asked.
class GetTendrelInitDataMediator final : public Mediator {
public:
    static constexpr auto NAME = "GetTendrelInitDataMediator";

    GetTendrelInitDataMediator() : Mediator(NAME) {
        on(CoreConst::START_GET_INITIALIZE_DATA, [this] { sendNotification(CoreConst::CORE_READY); });
    }
};

} // namespace tendrel
