/*
 * Plays a parent using the app, from a remembered login to moving between screens. The steps
 * chain: `signIn` builds on `submitNumber`, which calls `launch` if that has not happened yet.
 * Each step advances the device's clock so that the app can react before the next one.
 */
#include "support/Parent.h"

#include "app/startup/Tendrel.h"
#include "components/navigator/AppBaseScreen.h"
#include "components/text/TendrelTextField.h"
#include "platform/io/Files.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"

namespace tendrel {

Parent::Parent(QSize screenSize) : TestDevice(screenSize) {
    settings() = server.deployment();
}

Parent& Parent::rememberLogin(const QString& phone) {
    const auto saved =
        QString(R"([{"key": "phoneNum", "value": "%1"}, {"key": "autoLogin", "value": "1"}])").arg(phone);
    EXPECT_TRUE(writeFile(directories().storage + "/ovu/tendrel/parentConfig.ovu", saved.toLatin1()));
    return *this;
}

Parent& Parent::launch() {
    isLaunched_ = true;
    Tendrel::launch();
    // Listening begins after `Tendrel::launch` returns, so toasts sent during that call are not
    // recorded.
    Facade::core().listen(*this, CoreConst::TOAST, [this](const ToastVO& toast) { toasts_.append(toast.msg); });
    advance(250ms);
    return *this;
}

Parent& Parent::submitNumber(const QString& phone) {
    if (!isLaunched_)
        launch();
    // The field itself, since its prompt is blank while it is being edited.
    tap(the<TendrelTextField>()).pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
    type(phone).tap("loginBtn").advance(250ms);
    return *this;
}

Parent& Parent::signIn(const QString& phone) {
    submitNumber(phone).advance(2s);
    if (screen().isEmpty())
        throw Error("The desktop did not open; the screen shows: " + texts().join(" | "));
    return *this;
}

Parent& Parent::open(const ScreenClass& screen, std::any data) {
    // Only the address of `screen` is sent, so the object must outlive the switch.
    Facade::core().sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = &screen, .data = std::move(data)});
    advance(1s);
    return *this;
}

Parent& Parent::openTab(const QString& type) {
    // A selected tab's picture ends in "_down" and another's in "_up", so tapping the tab that is
    // already open works too.
    const QString selected = "bottom_" + type + "_down";
    tap(shows(selected) ? selected : "bottom_" + type + "_up").advance(1s);
    return *this;
}

QString Parent::screen() {
    const auto navigators = findAll<ScreenNavigator>();
    // `findAll` lists from back to front, so `front` is the rearmost navigator. The cast gives
    // null for no active screen or one of another class, and the name is then empty.
    const auto* shown = navigators.empty() ? nullptr : dynamic_cast<AppBaseScreen*>(navigators.front()->activeScreen());
    return shown ? shown->mediatorName() : QString();
}

} // namespace tendrel
