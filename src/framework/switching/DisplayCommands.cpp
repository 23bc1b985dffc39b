#include "framework/switching/DisplayCommands.h"

#include "framework/assets/AssetTool.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

/// In screen pixels.
constexpr QPointF ANIMATION_PLACE{700, 220};

/// Made once, and owned by the stage from then on.
Watched<MovieClip> loadingAnimation;

/// Puts the animation in front of everything. The overlay counts in points, the animation's place and scale in pixels.
void putInFront(MovieClip& animation) {
    const double pixels = stage().pixelsPerPoint();
    const QSizeF frame = animation.texture().size();
    animation.setPosition(ANIMATION_PLACE / pixels);
    animation.setSize(frame.width() * Global::widthScale / pixels, frame.height() * Global::heightScale / pixels);
    stage().overlay().addChild(animation);
}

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
        loadingAnimation = &stage().overlay().add((*create)());
    }
    loadingAnimation->play();
    putInFront(*loadingAnimation);
}

void HideStartupLoadingCommand::execute() {
    if (loadingAnimation) {
        loadingAnimation->stop();
        loadingAnimation->removeFromParent();
    }
}

} // namespace tendrel
