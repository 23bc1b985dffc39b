/*
 * Puts prepared screens on their layers and keeps the history of both. switchViews comes first: it
 * places the views, notes the names and moves the stacks according to pushStackType_, which has to
 * be set before. initScreen then registers the mediators, so a screen's onRegister finds its view
 * in place. Between the two calls the entry holds the screen.
 */
#include "framework/switching/SwitchScreenProxy.h"

#include "framework/switching/AppLayoutUtils.h"
#include "platform/messaging/Facade.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

#include <set>

namespace tendrel {

HistoryMode historyMode(const QString& requestType) {
    if (requestType == WorldConst::POP)
        return HistoryMode::Pop;
    return requestType == WorldConst::REPLACE ? HistoryMode::Replace : HistoryMode::Push;
}

SwitchScreenProxy& switchScreenProxy() {
    return *Facade::core().retrieveProxy<SwitchScreenProxy>();
}

void SwitchScreenProxy::switchViews(const ScreenBatch& entries) {
    std::set<Layer> replaced;
    for (const ScreenEntry& entry : entries) {
        ScreenBaseMediator& screen = *entry->mediator;
        const Layer layer = screen.viewClass().layer;
        if (entry->view)
            screen.setViewComponent(*entry->view);

        if (!entry->isSwitch())
            addFloatingView(layer, entry);
        else if (replaced.insert(layer).second)
            replaceScreen(layer, entry);
        else
            throw Error(QString("can not switch multi-%1 view at once").arg(layer == Layer::Gpu ? "gpu" : "cpu"));

        // HideScreenCommand finds the screen by this name, and a later back step creates it again
        // under the same name.
        entry->mediatorName = screen.mediatorName();
        state(layer).mediators.append(entry->mediatorName);
    }

    // Both histories move in step, so a layer that keeps its screen records that screen once more.
    for (const Layer layer : {Layer::Cpu, Layer::Gpu}) {
        // If B is pushed on the GPU layer over A while the classic layer shows C, the stacks
        // become A, B and C, C. An empty stack gains an empty entry, which keeps the lengths in
        // step. Floating views alone push nothing, and a replacement leaves both stacks as they
        // are.
        ScreenStack& stack = state(layer).stack;
        if (pushStackType_ == HistoryMode::Pop)
            stack.pop();
        else if (pushStackType_ == HistoryMode::Push && !replaced.empty() && !replaced.contains(layer))
            stack.push(stack.lastScreen());
    }
}

void SwitchScreenProxy::initScreen(const ScreenBatch& entries) {
    for (const ScreenEntry& entry : entries) {
        trace("s onRegister", entry->mediatorName);
        facade().registerMediator(entry->mediator);
        trace("e onRegister", entry->mediatorName);
        // The entry may stay in the history, so it lets go of the screen here and does not keep it
        // alive after its removal.
        entry->mediator.reset();
        entry->view = {};
        if (entry->isSwitch())
            Global::isSwitching = false;
    }
    sendNotification(holdsSwitch(entries) ? WorldConst::SWITCH_SCREEN_COMPLETE : WorldConst::SHOW_SCREEN_COMPLETE,
                     entries);
}

void SwitchScreenProxy::emptyLayer(Layer layer) {
    // The bits leave out CLEAN_ASSETS, so the libraries of the leaving screens stay loaded.
    sendNotification(WorldConst::CLEAN_SCREEN, layerBit(layer));
    if (layer == Layer::Gpu) {
        AppLayoutUtils::gpuLayer().disposeChildren();
        AppLayoutUtils::gpuLayer().touched.disconnectAll();
    }
}

void SwitchScreenProxy::replaceScreen(Layer layer, const ScreenEntry& entry) {
    // The new view is made before the layer is emptied, so the old screen is still there if its
    // creation throws.
    DisplayObject& view = entry->mediator->obtainView();
    emptyLayer(layer);
    AppLayoutUtils::screenLayer(layer).addChild(view);
    if (pushStackType_ == HistoryMode::Push)
        state(layer).stack.push(entry);
    state(layer).currentScreen = entry->mediator.get();
}

void SwitchScreenProxy::addFloatingView(Layer layer, const ScreenEntry& entry) {
    DisplayObject& view = entry->mediator->obtainView();
    view.setPosition(entry->x, entry->y);
    if (!entry->holder)
        entry->holder = &AppLayoutUtils::screenLayer(layer);
    // Index 0 is a real place; only a negative one means on top.
    if (entry->index >= 0)
        entry->holder->addChildAt(view, entry->index);
    else
        entry->holder->addChild(view);
    state(layer).floatScreens.push_back(entry);
}

QString MyUtils::getScreen() {
    const auto* proxy = Facade::core().retrieveProxy<SwitchScreenProxy>();
    if (!proxy || !proxy->currentGpuScreen())
        return {};
    const QString& name = proxy->currentGpuScreen()->mediatorName();
    // Only a name with two dots or more is shortened: "a.b.C" gives "C", but "a.C" stays whole.
    return name.count(u'.') > 1 ? name.section(u'.', -1) : name;
}

} // namespace tendrel
