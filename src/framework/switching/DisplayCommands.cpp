#include "framework/switching/DisplayCommands.h"

#include "framework/assets/AssetTool.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr QPointF ANIMATION_PLACE{700, 220};

/// Made once, and owned by the stage from then on.
Watched<MovieClip> loadingAnimation;

} // namespace

void EnableGpuScreensCommand::execute(const EnableScreenCommandVO& request) {
    for (const QString& name : std::as_const(switchScreenProxy().state(Layer::Gpu).mediators)) {
        const auto* screen = facade().retrieveMediator<ScreenBaseMediator>(name);
        if (screen && screen->viewComponent() && !request.exceptions.contains(name))
            screen->viewComponent()->setTouchable(request.enable);
    }
}

void ShowStartupLoadingCommand::execute() {
    if (!loadingAnimation) {
        const std::any found = AssetTool::getCurrentLibClass(ANIMATION_CLASS);
        const auto* create = std::any_cast<AnimationClass>(&found);
        if (!create)
            return;
        loadingAnimation = &stage().classicRoot().add((*create)());
        loadingAnimation->setPosition(ANIMATION_PLACE);
    }
    loadingAnimation->play();
    loadingAnimation->setScale(Global::widthScale);
    stage().classicRoot().addChild(*loadingAnimation);
}

void HideStartupLoadingCommand::execute() {
    if (loadingAnimation) {
        loadingAnimation->stop();
        loadingAnimation->removeFromParent();
    }
}

} // namespace tendrel
