/*
 * Carries a batch of screens through a switch: data, then assets, then the change of views, then
 * the end of the switch. Each command does one step and hands on through a proxy or a
 * notification. The two steps that need the GPU call postponed() before anything else, since a
 * postponed step runs again from its top.
 */
#include "framework/switching/SwitchSteps.h"

#include "framework/assets/FileLoadProxy.h"
#include "framework/switching/PrepareViewProxy.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

constexpr Duration GPU_RETRY_DELAY = 500ms;

bool replacesGpuScreen(const ScreenEntry& entry) {
    return entry->isSwitch() && entry->mediator->viewClass().layer == Layer::Gpu;
}

} // namespace

void ScreenPrepareReadyCommand::execute(const ScreenEntry& entry) {
    auto& batch = *facade().retrieveProxy<PrepareViewProxy>();
    if (batch.isPreparing(entry))
        batch.doPrepare();
}

// The notification is copied into the callback and sent again after 500 ms, which runs the step
// anew and tests the GPU once more. The command retains itself until the callback has sent it.
bool GpuStepCommand::postponed(const Notification& step) {
    if (stage().canDraw())
        return false;
    retain();
    runtime().delayedCall(*this, GPU_RETRY_DELAY, [this, step] {
        sendNotification(step);
        release();
    });
    return true;
}

void ScreenPrepareDataCompleteCommand::execute(const ScreenBatch& batch, const QString& type) {
    if (postponed({WorldConst::SCREEN_PREPARE_DATA_COMPLETE, batch, type}))
        return;
    trace("prpare data complete", "ScreenPrepareDataCompleteCommand");
    // SwitchScreenCompleteCommand removes its own registration, so each pass through this step has
    // to register it again.
    facade().registerCommand<SwitchScreenCompleteCommand>(WorldConst::SWITCH_SCREEN_COMPLETE);

    // A batch without a switch leaves the old screen and the loaded libraries alone and goes
    // straight to its assets.
    if (holdsSwitch(batch)) {
        try {
            if (std::any_of(batch.begin(), batch.end(), replacesGpuScreen))
                removeOldGpuScreen();
        } catch (const std::exception& error) {
            // The show step empties the layer again, so a screen that fails to go cannot hold up its successor.
            qWarning("Ignored while removing a screen: %s", error.what());
        }
        sendNotification(CoreConst::SHOW_STARTUP_LOADING);
        facade().retrieveProxy<FileLoadProxy>()->disposeLibsDomain();
    }
    facade().retrieveProxy<PrepareViewProxy>()->doAssetsLoad();
}

// The names are a local copy, so the iterator stays valid after emptyLayer() has run. When none of
// them has a mediator, nothing is emptied or sent.
void ScreenPrepareDataCompleteCommand::removeOldGpuScreen() {
    const QStringList names = switchScreenProxy().state(Layer::Gpu).mediators;
    const auto shown =
        std::find_if(names.begin(), names.end(), [this](const QString& name) { return facade().hasMediator(name); });
    if (shown == names.end())
        return;
    switchScreenProxy().emptyLayer(Layer::Gpu);
    sendNotification(WorldConst::REMOVE_GPU_LIBS, *shown);
}

void ScreenAssetsLoadedCommand::execute() {
    facade().retrieveProxy<PrepareViewProxy>()->doAssetsLoad();
}

void ScreenPrepareCompleteCommand::execute(const ScreenBatch& batch, const QString& type) {
    if (postponed({WorldConst::SCREEN_PREPARE_COMPLETE, batch, type}))
        return;
    switchScreenProxy().setPushStackType(historyMode(type));
    switchScreenProxy().switchViews(batch);
    switchScreenProxy().initScreen(batch);
}

void SwitchScreenCompleteCommand::execute() {
    facade().removeCommand(WorldConst::SWITCH_SCREEN_COMPLETE);
    Global::isFirstSwitch = true;
    sendNotification(CoreConst::HIDE_STARTUP_LOADING);
    // With isLoading set and isBeating clear, the modal stays up; the other combinations lift it.
    if (!Global::isLoading || Global::isBeating)
        sendNotification(WorldConst::SET_MODAL, false);
}

} // namespace tendrel
