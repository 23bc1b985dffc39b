/*
 * Performs the back step by sending the entry beneath the top of each history through the ordinary
 * switch, marked as a pop. The stacks are only read here; SwitchScreenProxy::switchViews shortens
 * them when the batch is placed.
 */
#include "framework/switching/HistoryCommands.h"

#include "framework/switching/SwitchSteps.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"

namespace tendrel {

void PopScreenCommand::execute() {
    SwitchScreenProxy& layers = switchScreenProxy();
    layers.state(Layer::Gpu).currentScreen = {};
    sendNotification(CoreConst::DISABLE_CANCEL_DOWNLOAD);
    if (!layers.gpuStack().lastTwoScreen() && !layers.cpuStack().lastTwoScreen())
        return;

    facade().registerCommand<SwitchScreenCompleteCommand>(WorldConst::SWITCH_SCREEN_COMPLETE);
    sendNotification(WorldConst::SET_MODAL, true);

    ScreenBatch previous;
    // With A, B in the GPU history and C, C in the classic one, only A is sent, because the
    // classic layer keeps its screen. A layer with no entry beneath its top is cleaned instead.
    for (const Layer layer : {Layer::Gpu, Layer::Cpu}) {
        const ScreenStack& stack = layers.state(layer).stack;
        if (!stack.lastTwoScreen())
            sendNotification(WorldConst::CLEAN_SCREEN, layerBit(layer) | WorldConst::CLEAN_ASSETS);
        else if (stack.lastTwoScreen() != stack.lastScreen())
            previous.push_back(stack.lastTwoScreen());
    }
    if (!previous.empty())
        sendNotification(WorldConst::SWITCH_SCREEN, previous, WorldConst::POP);

    // With nothing to switch, or the request turned down, no completion will come to release the lock.
    const bool completed = !facade().hasCommand(WorldConst::SWITCH_SCREEN_COMPLETE);
    if (!completed && !Global::isSwitching)
        sendNotification(WorldConst::SET_MODAL, false);
}

} // namespace tendrel
