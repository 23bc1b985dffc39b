#include "app/startup/StartupCommands.h"

#include "app/login/HomePageMediator.h"
#include "app/root/MainViewMediator.h"
#include "app/startup/BackgroundFacade.h"
#include "components/extensions/GetMacAddressCommand.h"
#include "framework/gateway/BackgroundWorkerMediator.h"
#include "shared/state/Global.h"

namespace tendrel {

void StartupCommand::execute(const StartupOptions& options) {
    auto& core = facade();
    core.registerMediator<BackgroundWorkerMediator>(BackgroundFacade::getInstance());
    core.registerCommand<ModelPrepCommand>(CoreConst::WORKER_RUNNING);
    sendNotification(CoreConst::SETUP_DATA_WORKER, options);

    core.registerCommand<GetMacAddressCommand>(CoreConst::GET_MAC_ADDRESS);
    sendNotification(CoreConst::GET_MAC_ADDRESS);
}

void InitRootCommand::execute() {
    WorldSetup setup{
        .mapConfigCommand =
            [&core = facade()] { core.registerCommand<ConfigWorldModelCommand>(WorldConst::CONFIG_WORLD_MODEL); },
        .indexScreen = MediatorClass::of<HomePageMediator>(),
    };
    facade().registerMediator<MainViewMediator>(*Global::root, std::move(setup));
}

} // namespace tendrel
