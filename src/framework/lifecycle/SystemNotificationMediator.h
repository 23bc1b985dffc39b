#pragma once

#include "platform/messaging/Mediator.h"
#include "platform/runtime/Subscription.h"
#include "shared/names/Bodies.h"

namespace tendrel {

class Alert;

/// Whether the app may end itself when it is idle in the background.
enum class IdleExit { Allowed, Never };

/// Listens to the device, and to the connection's distress: background and foreground, uncaught errors, a lost server.
class SystemNotificationMediator final : public Mediator {
public:
    static constexpr auto NAME = "ViewNavigatorMediator";
    static constexpr Topic<std::any> RETURN_LOGIN{"ViewNavigatorMediatorreturnLogin"};

    explicit SystemNotificationMediator(IdleExit idleExit = IdleExit::Allowed);

    /// Runs the test for an idle app every 20 minutes, until `endTimeExit` or the return from the background.
    void startTimeExit();
    void endTimeExit() { idleTimer_.cancel(); }

    /// What the link that last opened the app asked of it, as in "tendrel://operation=report". None is acted on.
    const QString& invokedOperation() const { return invokedOperation_; }

private:
    void onRegister() override;
    void onRemove() override;

    void completeBoot();
    void enterBackground();
    void leaveBackground();
    void reportUncaught(UncaughtError& error);
    void offerReconnection();
    void reloginAt(const IPSpeedVO& server);
    void exitIfIdle();
    void checkTimeLimit();
    void quit();
    void recordUserKill(const QString& value);

    bool idleExit_;
    Watched<Alert> alert_; ///< The last connection-loss dialog.
    Subscription idleTimer_;
    QString invokedOperation_;
};

} // namespace tendrel
