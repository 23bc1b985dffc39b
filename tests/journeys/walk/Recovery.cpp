#include "journeys/walk/Recovery.h"

#include "app/state/MyTools.h"
#include "journeys/walk/Sight.h"
#include "platform/controls/Alert.h"
#include "shared/state/Global.h"

#include <QRegularExpression>

#include <iostream>

namespace tendrel::walk {
namespace {

constexpr int MOST_MOVES = 40;
/// Long enough for a request that was lost to time out.
constexpr Duration PATIENCE = 35s;
/// Long enough for a few requests to be lost, sent again and lost again.
constexpr Duration LONGEST_FAILURE = 4min;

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

bool offersLogin(Parent& parent) {
    const DisplayObject* button = parent.find("loginBtn");
    return button && button->isTouchable() && !popUp(parent);
}

/// Whether it comes true before a request that the server breaks every time would have been given up.
bool waitUntil(Parent& parent, const std::function<bool()>& isDone) {
    for (Duration waited = 0s; waited < LONGEST_FAILURE; waited += 1s) {
        if (isDone())
            return true;
        parent.advance(1s);
    }
    return isDone();
}

AssertionResult stuck(Parent& parent, const char* how) {
    return AssertionFailure() << how << ": " << qPrintable(summary(parent) + " | " + parent.texts().join(" | "));
}

} // namespace

AssertionResult comesBackToALoadedScreen(Parent& parent, const QString& broken) {
    parent.advance(PATIENCE);
    for (int moves = 1; !offersLogin(parent); ++moves) {
        if (moves > MOST_MOVES)
            return stuck(parent, "No way leads to the login form");
        std::cout << "Looks for the way out of " << qPrintable(summary(parent)) << std::endl;
        moveTowardsTheLoginForm(parent);
        parent.advance(moves % 10 == 0 ? PATIENCE : 1s);
    }

    // What a screen asks for from here on tells whether it needs the broken command.
    parent.server.forgetRequests();
    const auto needsBroken = [&] { return !broken.isEmpty() && parent.server.commands().contains(broken); };
    parent.submitNumber(School::ONE_CHILD_PHONE);
    waitUntil(parent, [&] { return !parent.screen().isEmpty() || offersLogin(parent); });
    if (parent.screen().isEmpty())
        return needsBroken() ? AssertionSuccess() : stuck(parent, "The desktop did not open");
    if (parent.screen() != "TaskDoInfScreen")
        return stuck(parent, "The home tab did not open");
    if (!waitUntil(parent, [] { return !Global::isBusy; }))
        return stuck(parent, "The home tab holds the link");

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
