/*
 * Takes screens off their layers and releases what was loaded for them. Both commands that remove
 * screens go through removeScreen, which unregisters the mediator and then treats the view
 * according to its layer. They also strike the screen from the LayerState that SwitchScreenProxy
 * fills. REMOVE_GPU_LIBS carries the screen's name, and RemoveGpuLibsCommand uses such a name as
 * the view id to find the libraries.
 */
#include "framework/switching/CleanUpCommands.h"

#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/Assets.h"
#include "framework/assets/FileLoadProxy.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

/// A classic view is only taken off, since whoever supplied it may show it again.
void removeScreen(ScreenBaseMediator& screen, Layer layer) {
    screen.facade().removeMediator(screen.mediatorName());
    DisplayObject* view = screen.viewComponent();
    if (view && layer == Layer::Gpu)
        view->dispose();
    else if (view)
        view->removeFromParent();
}

} // namespace

void CleanScreenCommand::execute(unsigned bits) {
    for (const Layer layer : {Layer::Gpu, Layer::Cpu})
        if (bits & layerBit(layer))
            clean(layer, bits);
}

void CleanScreenCommand::clean(Layer layer, unsigned bits) {
    const bool withLibraries = bits & WorldConst::CLEAN_ASSETS;
    if (withLibraries && layer == Layer::Cpu)
        facade().retrieveProxy<FileLoadProxy>()->disposeLibsDomain();

    LayerState& state = switchScreenProxy().state(layer);
    // A name leaves the list before its lookup, so one without a registered mediator is dropped
    // too and the loop still ends.
    while (!state.mediators.isEmpty()) {
        const QString name = state.mediators.takeLast();
        auto* screen = facade().retrieveMediator<ScreenBaseMediator>(name);
        if (!screen)
            continue;
        removeScreen(*screen, layer);
        if (withLibraries)
            sendNotification(WorldConst::REMOVE_GPU_LIBS, name);
    }
    state.floatScreens.clear();
}

void HideScreenCommand::execute(const ScreenBatch& entries) {
    for (const ScreenEntry& entry : entries) {
        auto* screen = facade().retrieveMediator<ScreenBaseMediator>(entry->mediatorName);
        if (!screen)
            continue;
        const Layer layer = screen->viewClass().layer;
        removeScreen(*screen, layer);
        LayerState& state = switchScreenProxy().state(layer);
        state.mediators.removeOne(entry->mediatorName);
        // Entries compare as pointers here, so the record goes only if the request carries the
        // very object that was placed.
        std::erase(state.floatScreens, entry);
        sendNotification(WorldConst::REMOVE_GPU_LIBS, entry->mediatorName);
    }
}

void RemoveGpuLibsCommand::execute(const QString& viewId) {
    auto& loader = *facade().retrieveProxy<AssetLibProxy>();
    for (const AssetsLib& library : loader.getLibByViewId(viewId)) {
        // Both tests take out what they find. A path that is not in newDomainLibs keeps its asset,
        // and a repeated call does not dispose the texture twice.
        if (loader.newDomainLibs.removeOne(library.path) && Assets::store.erase(library.parameters))
            Assets::disposeTexture(library.parameters);
    }
}

} // namespace tendrel
