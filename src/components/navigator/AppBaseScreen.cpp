/*
 * Ties an in-desktop screen to the messaging core: creation registers it, its requests and ready
 * reports go out as notifications that ScreenManagerMediator answers, and disposal withdraws it.
 * Each lookup of that mediator allows for its absence.
 */
#include "components/navigator/AppBaseScreen.h"

#include "components/navigator/ScreenManagerMediator.h"
#include "platform/messaging/Facade.h"

namespace tendrel {

std::unique_ptr<AppBaseScreen> ScreenClass::create() const {
    auto screen = construct();
    Facade::core().registerMediator(*screen);
    return screen;
}

ScreenNavigator* AppBaseScreen::owner() const {
    const auto* manager = facade().retrieveMediator<ScreenManagerMediator>();
    return manager ? &manager->screenManager.navigator() : nullptr;
}

void AppBaseScreen::reportReady(std::any prepared) const {
    // A screen that was given up, or is on show already, would be taken for the one that the navigator awaits.
    const auto* manager = facade().retrieveMediator<ScreenManagerMediator>();
    // Without a manager the report still goes out.
    if (manager && !manager->awaits(*this))
        return;
    sendNotification(LatticeSwitcher::PREPARE_READY, std::move(prepared));
}

void AppBaseScreen::switchTo(const ScreenClass& screen, std::any switchData) const {
    sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = &screen, .data = std::move(switchData)});
}

void AppBaseScreen::stepBack(const Callback& back) const {
    auto* manager = facade().retrieveMediator<ScreenManagerMediator>();
    if (manager && manager->giveUpWaiting())
        return;
    // Reached only when no waiting screen was given up, so one press never does both.
    back();
}

void AppBaseScreen::onDispose() {
    // Withdraws only this screen's own registration; another mediator held under the same name
    // stays.
    if (facade().retrieveMediator(mediatorName()) == this)
        facade().removeMediator(mediatorName());
}

} // namespace tendrel
