#pragma once

#include "app/startup/StartupBackgroundWorkCommand.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"

namespace tendrel {

/// The core that holds the server connection. The gateway starts it.
class BackgroundFacade final : public Facade {
public:
    explicit BackgroundFacade(const QString& key) : Facade(key) {
        registerCommand<StartupBackgroundWorkCommand>(CoreConst::STARTUP);
    }

    static BackgroundFacade& getInstance() { return Facade::getInstance<BackgroundFacade>(CoreConst::BACKGROUND); }
};

} // namespace tendrel
