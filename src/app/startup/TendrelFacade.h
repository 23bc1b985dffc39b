#pragma once

#include "app/startup/StartupCommands.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"

namespace tendrel {

/// The core that holds the screens and the app's logic. It has to be created before anything else asks for "core".
class TendrelFacade final : public Facade {
public:
    explicit TendrelFacade(const QString& key) : Facade(key) { registerCommand<StartupCommand>(CoreConst::STARTUP); }

    static TendrelFacade& getInstance() { return Facade::getInstance<TendrelFacade>(CoreConst::CORE); }

    void startup() { sendNotification(CoreConst::STARTUP, {.noRecord = true}); }
};

} // namespace tendrel
