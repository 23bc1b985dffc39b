#include "components/navigator/ScreenManagerMediator.h"

#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"

#include <QScopeGuard>

namespace tendrel {
namespace {

/// Passes a screen's notifications on to it while it prepares, so that it then hears each of them twice.
class PrepareScreenMediator final : public Mediator {
public:
    static constexpr auto NAME = "PrepareScreenMediator";

    explicit PrepareScreenMediator(AppBaseScreen& source) : Mediator(NAME) {
        for (const std::string_view name : source.listNotificationInterests())
            onName(name, [&source](const Notification& notification) { source.handleNotification(notification); });
    }
};

} // namespace

void ScreenManager::switchToScreen(AppBaseScreen& screen, std::any data, std::any prepareVo) {
    if (&screen == navigator_.activeScreen())
        return;
    screen.data = std::move(data);
    screen.prepareVo = std::move(prepareVo);
    navigator_.showScreen(screen);
    stage().letSettle(screen);
}

ScreenManagerMediator::ScreenManagerMediator(ScreenNavigator& navigator) : Mediator(NAME), screenManager(navigator) {
    on(LatticeSwitcher::SWITCH_SCREEN, &ScreenManagerMediator::beginSwitch);
    on(LatticeSwitcher::PREPARE_READY, &ScreenManagerMediator::finishSwitch);
    on(LatticeSwitcher::USE_SWITCH_ANIMATION, [this](bool use) { screenManager.useSwitchAnimation = use; });
    on(LatticeSwitcher::POP_SCREEN, &ScreenManagerMediator::stepBack);
    // Ahead of the screens, which listen from when they are shown.
    runtime().keyDown.connect(keys_, [this](KeyEvent& key) { takeBackKey(key); });
}

void ScreenManagerMediator::onRemove() {
    keys_.clear();
    facade().removeMediator(PrepareScreenMediator::NAME);
    // A screen left pending would keep its name, and the next desktop could never open its class.
    wings_.reset();
}

void ScreenManagerMediator::beginSwitch(const SwitchVO& request) {
    // A screen that asks for another as it is built gets none: the person asked for it, and is shown it.
    if (isShowing_)
        return;
    // The latest request wins, also over one for the same class, which may name another notice.
    giveUp();
    if (facade().hasMediator(request.screen->name))
        return;
    AppBaseScreen& screen = wings_->add(request.screen->create());
    pending_ = request;
    pending_->instance = &screen;
    screen.screenVO = request.clone();
    facade().registerMediator<PrepareScreenMediator>(screen);
    screen.prepare(request.data);
}

void ScreenManagerMediator::finishSwitch(const std::any& prepareVo) {
    facade().removeMediator(PrepareScreenMediator::NAME);
    // Also when the screen throws as it is built, or no switch would ever be taken again.
    const auto idle = qScopeGuard([this] {
        pending_.reset();
        isSteppingBack_ = false;
        isShowing_ = false;
    });
    if (!pending_ || !pending_->instance)
        return;
    const SwitchVO request = *pending_;
    isShowing_ = true;
    screenManager.switchToScreen(*request.instance, request.data, prepareVo);
    if (!isSteppingBack_)
        history_.pushSingle(request.clone());
    sendNotification(LatticeSwitcher::SCREEN_SHOWN, request.screen);
    sendNotification(LatticeSwitcher::USE_SWITCH_ANIMATION, true);
}

void ScreenManagerMediator::stepBack() {
    if (giveUp())
        return;
    const auto previous = history_.lastTwoScreen();
    if (!previous)
        return;
    history_.pop();
    isSteppingBack_ = true;
    sendNotification(LatticeSwitcher::SWITCH_SCREEN, *previous);
}

bool ScreenManagerMediator::giveUp() {
    if (!pending_)
        return false;
    facade().removeMediator(PrepareScreenMediator::NAME);
    const SwitchVO request = *std::exchange(pending_, std::nullopt);
    isSteppingBack_ = false;
    if (AppBaseScreen* screen = request.instance) {
        // The screen's disposal is for a screen that was on show, and may reset the stage's colour.
        const QColor shown = stage().color();
        screen->dispose();
        stage().setColor(shown);
    }
    return true;
}

bool ScreenManagerMediator::giveUpWaiting() {
    // With nothing on show yet, there is nowhere to stay.
    return !isShowing_ && screenManager.navigator().activeScreen() && giveUp();
}

void ScreenManagerMediator::takeBackKey(KeyEvent& key) {
    if (!key.isBack() || !giveUpWaiting())
        return;
    key.defaultPrevented = true;
    // Taken: the listeners after this one, the screen on show among them, no longer see a back key.
    key.code = 0;
}

} // namespace tendrel
