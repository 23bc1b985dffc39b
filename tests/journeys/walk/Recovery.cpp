#include "journeys/walk/Recovery.h"

#include "app/state/MyTools.h"
#include "framework/link/Exchange.h"
#include "framework/link/SocketProxy.h"
#include "journeys/walk/Sight.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "shared/state/Global.h"
#include "shared/util/Patience.h"

#include <QRegularExpression>

#include <iostream>

namespace tendrel::walk {
namespace {

constexpr int MOST_MOVES = 40;
constexpr int MOST_LOGINS = 3;
/// Long enough for a request that was lost to time out.
constexpr Duration PATIENCE = 35s;
/// What the app needs to find that its connection is lost and to log in again: the wait for an answer that does not
/// come, and the delay before its first attempt.
constexpr Duration LOGGING_IN_AGAIN = Exchange::ANSWER_TIMEOUT + SocketProxy::RECONNECT_STEP;
/// Once the server answers again, a screen that a person opens shows its data within this, however the server
/// behaved before: a bound that the app set by the protocol rather than by the person fails the walk.
constexpr Duration PERSON_BEARS = Patience::SCREEN + LOGGING_IN_AGAIN;
/// Requests of screens and logins that have gone still go out, and each may be lost twice.
constexpr Duration LONGEST_BACKLOG = 30min;

/// These have no way out, and nobody comes to them but the walker.
const QStringList DEAD_ENDS{"TestScreen", "Test2Screen", "TimeLimitScreen", "TaskSituationScreen"};

void scrollTo(Parent& parent, const QString& label) {
    const QPointF low(8, stage().size().height() - 80);
    for (int drags = 0; drags < 4; ++drags)
        parent.drag(low, {low.x(), 80}, 64ms).advance(500ms);
    if (parent.shows(label))
        parent.tap(label);
}

void moveTowardsTheLoginForm(Parent& parent) {
    const QString screen = parent.screen();
    const DisplayObject* modal = popUp(parent);
    if (modal && !dynamic_cast<const Alert*>(modal)) {
        // Above a picker's sheet.
        parent.tapAt({160, 10});
    } else if (modal) {
        const auto buttons = targets(parent);
        parent.tap(buttons.empty() ? *modal : *buttons.front());
    } else if (screen == "MainMenuScreen" || screen == "SuperUserScreen") {
        scrollTo(parent, "退出登录");
    } else if (screen == "ChildSelectorScreen" && !MyTools::IS_SU) {
        // A server that has stopped failing stands by the children it listed, even those that the saboteur made up.
        parent.server.on(TendrelCmdStr::QRY_VYR_NOTICE_CNT, standin::Answer::single({0}));
        parent.tapAt({160, 80});
    } else if (DEAD_ENDS.contains(screen)) {
        parent.open(Screens::MAIN_MENU);
    } else if (parent.showsTabBar()) {
        // A tab that is marked already takes no tap.
        parent.openTab(parent.shows("bottom_me_down") ? "home" : "me");
    } else if (parent.shows("取消")) {
        parent.tap("取消");
    } else if (MyTools::IS_SU) {
        parent.drag({20, 25}, {300, 25}, 64ms);
    } else if (parent.shows("backBtn")) {
        parent.tap("backBtn");
    } else {
        parent.back();
    }
}

const Button* loginButton(Parent& parent) {
    const DisplayObject* picture = parent.find("loginBtn");
    return picture ? dynamic_cast<const Button*>(picture->parentObject()) : nullptr;
}

/// Its button takes a tap, and no login is on its way.
bool offersLogin(Parent& parent) {
    const Button* button = loginButton(parent);
    return button && button->isTouchable() && !button->isDisabled() && !popUp(parent);
}

bool isLoggingIn(Parent& parent) {
    const Button* button = loginButton(parent);
    return button && button->isDisabled() && !popUp(parent);
}

/// Whether it comes true within the time that a person waits for a screen.
bool waitUntil(Parent& parent, const std::function<bool()>& isDone, Duration longest = PERSON_BEARS) {
    for (Duration waited = 0s; waited < longest; waited += 1s) {
        if (isDone())
            return true;
        parent.advance(1s);
    }
    return isDone();
}

AssertionResult stuck(Parent& parent, const char* how) {
    return AssertionFailure() << how << ": " << qPrintable(summary(parent) + " | " + parent.texts().join(" | "));
}

AssertionResult findTheLoginForm(Parent& parent) {
    for (int moves = 1; !offersLogin(parent); ++moves) {
        if (moves > MOST_MOVES)
            return stuck(parent, "No way leads to the login form");
        // A login or a switch under way takes no taps: a person waits for it.
        if (isLoggingIn(parent) || Global::isSwitching) {
            if (!waitUntil(
                    parent, [&] { return !isLoggingIn(parent) && !Global::isSwitching; }, LONGEST_BACKLOG))
                return stuck(parent, "The app stays locked");
            continue;
        }
        std::cout << "Looks for the way out of " << qPrintable(summary(parent)) << std::endl;
        moveTowardsTheLoginForm(parent);
        parent.advance(moves % 10 == 0 ? PATIENCE : 1s);
    }
    return AssertionSuccess();
}

} // namespace

AssertionResult comesBackToALoadedScreen(Parent& parent, const QString& broken) {
    parent.advance(PATIENCE);
    // A dialog or the next login may be what the link waits for.
    if (!waitUntil(
            parent, [&] { return !Global::isBusy || popUp(parent) || offersLogin(parent); }, LONGEST_BACKLOG))
        return stuck(parent, "The link stays busy");

    // What a screen asks for from here on tells whether it needs the broken command.
    parent.server.forgetRequests();
    const auto needsBroken = [&] { return !broken.isEmpty() && parent.server.commands().contains(broken); };
    // A login that the walker began may be the one to finish, with a family that the server made up.
    const auto isHome = [&] {
        return parent.screen() == "TaskDoInfScreen" && MyTools::myChild.operId == School::ONLY_CHILD_ID;
    };
    for (int logins = 1; !isHome(); ++logins) {
        if (logins > MOST_LOGINS)
            return needsBroken() ? AssertionSuccess() : stuck(parent, "The home tab did not open");
        if (const auto found = findTheLoginForm(parent); !found)
            return found;
        parent.submitNumber(School::ONE_CHILD_PHONE);
        const auto hasEnded = [&] { return !parent.screen().isEmpty() || (offersLogin(parent) && !Global::isBusy); };
        if (waitUntil(parent, hasEnded))
            continue;
        if (!needsBroken())
            return stuck(parent, "The login takes longer than a person bears");
        // A command that the way in needs, and that always fails, costs the login each of its bounds in turn.
        waitUntil(parent, hasEnded, LONGEST_BACKLOG);
    }
    // The dialog with which the link gives up its attempts waits for a person to choose.
    const auto reconnectIfOffered = [&] {
        if (popUp(parent) && parent.shows("重新连接"))
            parent.tap("重新连接");
    };
    if (!waitUntil(parent, [&] {
            reconnectIfOffered();
            return !Global::isBusy;
        }))
        return stuck(parent, "The home tab holds the link");

    // The screens take touches again a frame after the switch.
    waitUntil(parent, [&] {
        const DisplayObject* tab = parent.find("bottom_me_up");
        return tab && tab->isTouchable();
    });
    parent.server.forgetRequests();
    parent.openTab("me");
    if (!waitUntil(parent, [&] { return !parent.texts().filter(QRegularExpression("^预计到期日：.")).isEmpty(); })) {
        if (!needsBroken())
            return stuck(parent, "The menu did not load");
        if (Global::isBusy)
            return stuck(parent, "The menu holds the link");
    }
    parent.openTab("home");
    if (parent.screen() != "TaskDoInfScreen")
        return stuck(parent, "The tabs lead nowhere");
    return AssertionSuccess();
}

} // namespace tendrel::walk
