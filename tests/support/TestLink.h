#pragma once

#include "framework/link/Request.h"
#include "platform/messaging/Facade.h"
#include "server/StandInServer.h"
#include "shared/names/CoreConst.h"
#include "shared/records/LinkNotices.h"
#include "support/NotificationWatch.h"
#include "support/TestRuntime.h"

namespace tendrel {

/// Both cores and the gateway between them, talking to the stand-in server. There is no window, and of the app's core
/// only what the link itself needs: a test registers what else it wants in `core`.
class TestLink : public NotificationWatch {
public:
    explicit TestLink(StartupOptions options = {.noRecord = true});

    /// Logs in as the login page does, and lets all happen that needs no time.
    void startLogin();
    /// The same, expecting success. The server then forgets the login's request.
    void signIn();

    /// Adds a file to the local folder of a package of the test's own, which from then on replaces the real one.
    void package(const QString& name, const QString& text);

    /// What is delivered under a reply notification from now on: field 1 of each row, then "end", "refused" or
    /// "lost".
    QStringList& answer(Topic<DataResultVO> replyTo);

    TestRuntime device;
    StandInServer server{[this] { return device.now(); }};
    Facade& core = Facade::core();
    Facade& background;
    QStringList toasts;
};

/// The base of tests that start signed in.
struct SignedInTest : Test, TestLink {
    SignedInTest() { signIn(); }
};

} // namespace tendrel
