#include "components/navigator/ScreenManagerMediator.h"

#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"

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
}

void ScreenManagerMediator::onRemove() {
    facade().removeMediator(PrepareScreenMediator::NAME);
    // A screen left pending would keep its name, and the next desktop could never open its class.
    wings_.reset();
}

void ScreenManagerMediator::beginSwitch(const SwitchVO& request) {
    if (pending_ || facade().hasMediator(request.screen->name))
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
    });
    if (!pending_ || !pending_->instance)
        return;
    const SwitchVO request = *pending_;
    screenManager.switchToScreen(*request.instance, request.data, prepareVo);
    if (!isSteppingBack_)
        history_.pushSingle(request.clone());
    sendNotification(LatticeSwitcher::USE_SWITCH_ANIMATION, true);
}

void ScreenManagerMediator::stepBack() {
    const auto previous = history_.lastTwoScreen();
    if (!previous || pending_)
        return;
    history_.pop();
    isSteppingBack_ = true;
    sendNotification(LatticeSwitcher::SWITCH_SCREEN, *previous);
}

} // namespace tendrel
