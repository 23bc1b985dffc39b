#pragma once

#include "app/screens/Screens.h"
#include "platform/messaging/Facade.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"
#include "support/TestDevice.h"

namespace tendrel {

using standin::School;

/// A parent with the whole app on a test device, and the stand-in server at the other end.
class Parent : public TestDevice, public virtual Owner {
public:
    explicit Parent(QSize screenSize = {});

    /// Leaves on the device what an earlier login with that number would have left. It comes before `launch`.
    Parent& rememberLogin(const QString& phone);
    /// Starts the app and lets it come to rest on the login form or, with a remembered login, on the desktop.
    Parent& launch();
    /// Types the number into the login form and taps the button. It launches the app if need be.
    Parent& submitNumber(const QString& phone);
    /// The same, expecting the desktop. Its opening animations are over when this returns.
    Parent& signIn(const QString& phone = School::ONE_CHILD_PHONE);

    /// Switches to the screen directly, and waits a second.
    Parent& open(const ScreenClass& screen, std::any data = {});
    /// Taps "home", "notify" or "me" in the bottom bar, and waits a second.
    Parent& openTab(const QString& type);

    /// The name of the in-desktop screen that is shown; empty outside the desktop.
    QString screen();
    bool showsTabBar() { return shows("bottom_me_up") || shows("bottom_me_down"); }
    /// The toasts that were asked for since the last call.
    QStringList toasts() { return std::exchange(toasts_, {}); }

    StandInServer server{[this] { return now(); }};

private:
    QStringList toasts_;
    bool isLaunched_ = false;
};

/// The base of tests of the whole app.
struct AppTest : Test {
    Parent parent;
    StandInServer& server = parent.server;
};

} // namespace tendrel
