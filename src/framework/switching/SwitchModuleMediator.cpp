/*
 * Holds a request for screens back until the modules with their classes are loaded. loadModules
 * locks the input, keeps the entries in waiting_ and asks for the modules. LOAD_MODULES_COMPLETE
 * then runs switchScreens, which unlocks the input and passes the entries to the ordinary switch.
 */
#include "framework/switching/SwitchModuleMediator.h"

#include "framework/assets/AssetLibProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/util/MyUtils.h"

namespace tendrel {

SwitchModuleMediator::SwitchModuleMediator() : Mediator(NAME) {
    on(CoreConst::SWITCH_MODULE, &SwitchModuleMediator::loadModules);
    on(CoreConst::LOAD_MODULES_COMPLETE, &SwitchModuleMediator::switchScreens);
}

void SwitchModuleMediator::loadModules(const ScreenBatch& entries) {
    sendNotification(WorldConst::SET_MODAL, true);
    if (waiting_)
        throw Error("a module is loading, error");
    waiting_ = entries;

    QStringList addresses;
    for (const ScreenEntry& entry : entries) {
        for (const AssetsLib& library :
             facade().retrieveProxy<AssetLibProxy>()->getLibByViewId(entry->mediatorClass.name)) {
            if (library.type == "module")
                addresses.append(QUrl::fromLocalFile(MyUtils::packagedPath("module/" + library.path)).toString());
        }
    }
    // This goes out even with an empty list, since the switch waits for the completion notice.
    sendNotification(CoreConst::LOAD_MODULES, addresses);
}

void SwitchModuleMediator::switchScreens() {
    // Taking the entries out first frees the slot for the next request. A completion that comes
    // with nothing waiting is ignored.
    const auto entries = std::exchange(waiting_, std::nullopt);
    if (!entries)
        return;
    sendNotification(WorldConst::SET_MODAL, false);
    // The switch itself looks the class names up.
    sendNotification(WorldConst::SWITCH_SCREEN, *entries);
}

} // namespace tendrel
