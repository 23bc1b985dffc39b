/*
 * Feeds a launched app the events of its surroundings, such as going to the background, links,
 * lost connections, uncaught errors and beats, and checks whether it asks, carries on or exits. An
 * exit is a flag on the simulated device, so a test can go on after it. What the app remembers of
 * how it was left is read back from the user's settings.
 */
#include "app/root/ToastComponent.h"
#include "framework/lifecycle/SystemNotificationMediator.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "shared/names/CoreConst.h"
#include "shared/records/IPSpeedVO.h"
#include "shared/state/Global.h"
#include "support/LaunchedApp.h"

namespace tendrel {
namespace {

constexpr auto CONNECTION_LOST = "网络连接出现问题！";

struct Lifecycle : LaunchedApp {
    Lifecycle() { Global::setUser("default"); }
    // Reads "userClose" once the app has gone to the background, "false" after it comes back, and
    // "appExit" when the app ended itself.
    QString userKill() const { return core.retrieveProxy<IConfigProxy>()->getValueInUser("userKill"); }
};

TEST_F(Lifecycle, HoldsDelayedWorkInTheBackgroundAndTakesItUpAgain) {
    const int& departures = count(CoreConst::DEACTIVATE);
    const int& returns = count(CoreConst::ACTIVATE);
    bool called = false;
    device.delayedCall(*this, 1s, [&] { called = true; });
    // The app is already in front here. The count of returns is 1 at the end, so this signal and
    // the real return together make one ACTIVATE.
    device.activated.emit();

    device.setInBackground(true);
    device.advance(1min);
    EXPECT_EQ(userKill(), "userClose");
    EXPECT_FALSE(called);
    EXPECT_TRUE(device.executesInBackground());

    device.setInBackground(false);
    // The minute in the background does not count towards the delay, which runs out after this
    // second in front.
    device.advance(1s);
    EXPECT_EQ(userKill(), "false");
    EXPECT_TRUE(called);
    EXPECT_EQ(departures, 1);
    EXPECT_EQ(returns, 1);
}

TEST_F(Lifecycle, ReadsTheOperationOfTheLinkThatOpenedTheApp) {
    const auto& lifecycle = *core.retrieveMediator<SystemNotificationMediator>();
    for (const auto& [link, operation] :
         {std::pair{"tendrel://id=7&operation=a%20b", "a b"}, {"operation=none", ""}, {"tendrel://%&&=", ""}}) {
        device.invoked.emit({link});
        // An invocation without arguments must leave the operation as it was, whereas a link
        // without a usable one resets it: the second case expects "" after the first left "a b".
        device.invoked.emit({});
        EXPECT_EQ(lifecycle.invokedOperation(), operation);
    }
}

TEST_F(Lifecycle, MovesToAChosenServerBeforeItLogsInAgain) {
    QString hostAtRelogin;
    // Reads the address at the moment of the notice, so the test fails if the new host is stored
    // after it.
    core.listen(*this, CoreConst::RELOGIN, [&] { hostAtRelogin = Global::getSharedProperty("ip").toString(); });
    core.sendNotification(WorldConst::CHECK_TO_RELOGIN, {.host = "127.0.0.2"});
    EXPECT_EQ(hostAtRelogin, "127.0.0.2");
}

TEST_F(Lifecycle, ExitsWhenTheConnectionClosesInTheBackgroundUnlessTheAppIsInUse) {
    core.sendNotification(CoreConst::SOCKET_CLOSED);
    device.setInBackground(true);
    // Ten sent requests count as use: the app stays and the counter starts again at 0. With nine,
    // the next closed connection ends the app.
    Global::sendCnt = 10;
    core.sendNotification(CoreConst::SOCKET_CLOSED);
    EXPECT_FALSE(device.exited);
    EXPECT_EQ(Global::sendCnt, 0);

    Global::sendCnt = 9;
    core.sendNotification(CoreConst::SOCKET_CLOSED);
    EXPECT_TRUE(device.exited);
    EXPECT_EQ(userKill(), "appExit");
}

TEST_F(Lifecycle, RunsTheIdleTimerOnlyUntilTheAppComesBack) {
    auto& lifecycle = *core.retrieveMediator<SystemNotificationMediator>();
    device.setInBackground(true);
    lifecycle.startTimeExit();
    device.advance(19min);
    device.setInBackground(false);
    device.advance(1h);
    EXPECT_FALSE(device.exited);

    // The return cancelled the earlier timer and not the timer as such: started again, it ends the
    // app after twenty minutes, even in front.
    lifecycle.startTimeExit();
    device.advance(20min);
    EXPECT_TRUE(device.exited);
}

TEST_F(Lifecycle, OffersToReconnectWhenTheServerIsLost) {
    const int& logins = count(CoreConst::RELOGIN);
    core.sendNotification(CoreConst::NETWORK_DISABLE);
    EXPECT_THAT(device.texts(), IsSupersetOf({"温馨提示", CONNECTION_LOST}));

    device.tap("重新连接");
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(device.texts(), Not(Contains(CONNECTION_LOST)));
    EXPECT_FALSE(device.exited);
}

TEST_F(Lifecycle, RemembersAQuitFromThatDialogOnTheWayOut) {
    core.sendNotification(CoreConst::NETWORK_DISABLE);
    device.tap("退出程序");
    EXPECT_TRUE(device.exited);

    // Going to the background normally writes "userClose". After a chosen quit that must not
    // replace "appExit".
    device.setInBackground(true);
    EXPECT_EQ(userKill(), "appExit");
}

TEST_F(Lifecycle, ExitsWithoutAskingWhenTheServerIsLostInTheBackground) {
    device.setInBackground(true);
    core.sendNotification(CoreConst::NETWORK_DISABLE);
    EXPECT_TRUE(device.exited);
    EXPECT_THAT(device.texts(), Not(Contains(CONNECTION_LOST)));
}

TEST_F(Lifecycle, LogsAndReportsEveryUncaughtError) {
    QStringList reports;
    core.listen(*this, CoreConst::ERROR_REPORT, [&](const QString& text) { reports.append(text); });
    // Takes off the time that has already passed, so that the device's clock stands at exactly
    // 09:05:00, as the log heading must show.
    device.startTime = QDateTime({2025, 4, 2}, {9, 5}).addMSecs(-device.elapsed().count());

    device.guard([] { throw Error("第一个"); });
    device.guard([] { throw std::out_of_range("second"); });

    ASSERT_THAT(reports, ElementsAre(AllOf(HasText("第一个\n"), HasText("LifecycleTest.cpp")), HasText("second")));
    const QString heading = "-----------------Wed Apr 2 09:05:00 GMT+0800 2025-----------------\r\n";
    EXPECT_EQ(fromGbk(readFile(device.directories().storage + "/ovu/err.log").value()),
              heading + reports[0] + "\r\n" + heading + reports[1] + "\r\n");
    EXPECT_FALSE(device.exited);
    device.takeUncaughtErrors();
}

using TimeLimit = Lifecycle;

TEST_F(TimeLimit, IsIgnoredWithoutAWindow) {
    const QStringList before = device.texts();
    core.sendNotification(CoreConst::BEAT);
    EXPECT_EQ(device.texts(), before);
    device.advance(1min);
    EXPECT_FALSE(device.exited);
}

TEST_F(TimeLimit, WarnsOnceNearItsEndAndThenClosesTheApp) {
    const int& toasts = count(CoreConst::TOAST);
    const int& alerts = count(WorldConst::ALERT_SHOW);
    const auto beatAfter = [&](Duration time) {
        device.advance(time);
        core.sendNotification(CoreConst::BEAT);
    };
    // The window ends seven minutes after the start. At 119 s some 301 s are left and nothing
    // shows; at 149 s less than five minutes are left and the one toast appears.
    Global::timeLimitVo = {.sdate = device.startTime, .edate = device.startTime.addSecs(7 * 60)};

    beatAfter(119s);
    EXPECT_EQ(toasts, 0);
    beatAfter(30s);
    EXPECT_THAT(ToastComponent::texts(), ElementsAre("离系统关闭还剩5分钟哦~~"));
    beatAfter(4min);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(alerts, 0);

    // This beat comes after the end and raises the alert. The app closes five seconds later, 4 s
    // and 1 s below, without another beat; the beat in between neither repeats the alert nor puts
    // off the exit.
    beatAfter(1min);
    beatAfter(4s);
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(device.exited);
    device.advance(1s);
    EXPECT_TRUE(device.exited);
}

} // namespace
} // namespace tendrel
