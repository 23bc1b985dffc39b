/*
 * Ties the app's life to the platform's events: going to the background and back, network changes,
 * uncaught errors and the ways to exit. In the background it slows the app down and, if idle exit
 * is allowed, ends it when little was sent and no sound plays. Each beat also checks the permitted
 * hours. The "userKill" setting follows these changes, so that what it holds after the process has
 * ended tells how that came about.
 */
#include "framework/lifecycle/SystemNotificationMediator.h"

#include "framework/lifecycle/ErrorLog.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/controls/Alert.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/records/AlertVo.h"
#include "shared/records/IPSpeedVO.h"
#include "shared/records/LinkNotices.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

#include <QUrlQuery>

namespace tendrel {
namespace {

constexpr Duration IDLE_TEST_PERIOD = 20min;
/// With this many requests since it went there, an app in the background counts as in use.
constexpr int BUSY_REQUESTS = 10;
constexpr auto CLOSING_WARNING = 5min;
constexpr Duration CLOSING_DELAY = 5s;

QString operationOf(const QString& link) {
    return QUrlQuery(link.section("//", 1, 1)).queryItemValue("operation", QUrl::FullyDecoded);
}

} // namespace

SystemNotificationMediator::SystemNotificationMediator(IdleExit idleExit)
    : Mediator(NAME), idleExit_(idleExit == IdleExit::Allowed) {
    on(CoreConst::BOOT_COMPLETE, &SystemNotificationMediator::completeBoot);
    on(CoreConst::SOCKET_TIME_OUT, [this] { sendNotification(CoreConst::TOAST, {.msg = "发送超时"}); });
    on(CoreConst::NETWORK_DISABLE, &SystemNotificationMediator::offerReconnection);
    // A closed socket in the background is a moment to test for idleness at once, without waiting
    // for the interval.
    on(CoreConst::SOCKET_CLOSED, [this] {
        if (Global::deactive && idleExit_)
            exitIfIdle();
    });
    on(CoreConst::BEAT, &SystemNotificationMediator::checkTimeLimit);
    on(RETURN_LOGIN, &SystemNotificationMediator::quit);
    on(WorldConst::CHECK_TO_RELOGIN, &SystemNotificationMediator::reloginAt);
}

void SystemNotificationMediator::startTimeExit() {
    // Ends an earlier interval first, so that repeated calls do not add up.
    endTimeExit();
    idleTimer_ = runtime().setInterval(*this, IDLE_TEST_PERIOD, [this] { exitIfIdle(); });
}

void SystemNotificationMediator::onRegister() {
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "启动系统通知");
    runtime().deactivated.connect(*this, [this] { enterBackground(); });
    runtime().activated.connect(*this, [this] { leaveBackground(); });
    runtime().networkChanged.connect(*this, [this] {
        trace("network switch", NAME);
        sendNotification(CoreConst::SWITCH_NETWORK);
    });
    runtime().invoked.connect(*this, [this](const QStringList& arguments) {
        if (!arguments.isEmpty())
            invokedOperation_ = operationOf(arguments.first());
    });
    runtime().uncaughtError.connect(*this, [this](UncaughtError& error) { reportUncaught(error); });
    runtime().setExecuteInBackground(false);
}

void SystemNotificationMediator::onRemove() {
    if (alert_)
        alert_->dispose();
}

void SystemNotificationMediator::completeBoot() {
    Global::booted = true;
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "启动完成");
    sendNotification(CoreConst::INIT_ROOT);
}

void SystemNotificationMediator::enterBackground() {
    trace("dehandleActivate", NAME);
    Global::deactive = true;
    trace("deactive start timer", NAME);
    // Written on the way in, because the system may end a background app without further notice.
    // leaveBackground replaces it with "false", and exitIfIdle with "appExit".
    recordUserKill(Global::isUserExit ? "appExit" : "userClose");
    // Counting starts anew here, so exitIfIdle judges only the requests sent in the background.
    Global::sendCnt = 0;
    runtime().pauseTweens();
    runtime().setExecuteInBackground(true);
    stage().stop();
    sendNotification(CoreConst::DEACTIVATE);
}

void SystemNotificationMediator::leaveBackground() {
    trace("handleActivate", NAME);
    // An activation without a deactivation before it has nothing to undo, and must not send
    // ACTIVATE.
    if (!std::exchange(Global::deactive, false))
        return;
    recordUserKill("false");
    endTimeExit();
    runtime().setFrameRate(Global::FRAME_RATE);
    runtime().setExecuteInBackground(false);
    stage().start();
    runtime().resumeTweens();
    sendNotification(CoreConst::ACTIVATE);
}

void SystemNotificationMediator::reportUncaught(UncaughtError& error) {
    error.defaultPrevented = true;
    // The file comes before the report, so the text is kept even if handling the report fails.
    appendToErrorLog(error.text());
    sendNotification(CoreConst::ERROR_REPORT, error.text());
}

void SystemNotificationMediator::offerReconnection() {
    trace("CoreConst.NETWORK_DISABLE", NAME);
    // An alert on a stage that cannot draw would reach nobody, so the app exits instead where idle
    // exit is allowed.
    if (idleExit_ && !stage().canDraw()) {
        runtime().exit();
        return;
    }
    const auto reconnect = [] { Facade::core().sendNotification(CoreConst::RELOGIN); };
    const auto leave = [] {
        // Set before the exit, so that enterBackground, should it still run, records "appExit" and
        // not "userClose".
        Global::isUserExit = true;
        runtime().exit();
    };
    alert_ = &Alert::show("网络连接出现问题！", "温馨提示",
                          {{.label = "重新连接", .action = reconnect, .preferred = true}, {"退出程序", leave}});
}

void SystemNotificationMediator::reloginAt(const IPSpeedVO& server) {
    trace("10 relogin fail, Choose Relogin", NAME);
    // The address goes first, as RELOGIN connects to the server configured by then.
    sendNotification(CoreConst::CONFIG_IP_PORT,
                     {.host = server.host, .port = server.port, .networkId = server.networkId});
    sendNotification(CoreConst::RELOGIN);
}

void SystemNotificationMediator::exitIfIdle() {
    trace("exit time handler", NAME);
    // With 10 requests or more, or a sound playing, the app stays, and the count restarts for the
    // next test; with 9 and silence it exits.
    if (!idleExit_ || Global::sendCnt >= BUSY_REQUESTS || Global::_mp3IsRunning) {
        Global::sendCnt = 0;
        return;
    }
    recordUserKill("appExit");
    trace("app exit", NAME);
    runtime().exit();
}

void SystemNotificationMediator::checkTimeLimit() {
    if (!Global::timeLimitVo)
        return;
    TimeLimitVo& limit = *Global::timeLimitVo;
    QDateTime minute = Global::nowDate();
    // Seconds are cut off, so the comparison runs in whole minutes. With an end at 22:00, 21:54:59
    // counts as 21:54 with 6 minutes left, and 21:55:40 as 21:55 with 5, which brings the warning.
    // The end itself is already outside.
    minute.setTime({minute.time().hour(), minute.time().minute()});

    if (limit.sdate <= minute && minute < limit.edate) {
        const std::chrono::minutes left(minute.secsTo(limit.edate) / 60);
        // Beats repeat, so the flags in the limit let each notice through once.
        if (left <= CLOSING_WARNING && !std::exchange(limit.hadl5Tip, true))
            sendNotification(CoreConst::TOAST,
                             {.msg = QString("离系统关闭还剩%1分钟哦~~").arg(left.count()), .time = 5s});
    } else if (!std::exchange(limit.hadexitTip, true)) {
        // The button sends RETURN_LOGIN, which leads to quit() at once; without it the delayed
        // call ends the app.
        sendNotification(WorldConst::ALERT_SHOW,
                         {.str = "温馨提示：今天已经学了好久哦，休息休息吧(5秒后自动退出)~O(∩_∩)O~",
                          .noBtn = false,
                          .yesHandler = RETURN_LOGIN.text()});
        runtime().delayedCall(*this, CLOSING_DELAY, [] { runtime().exit(); });
    }
}

void SystemNotificationMediator::quit() {
    sendNotification(CoreConst::STOP_BEAT);
    sendNotification(WorldConst::CLEANUP_POPUP);
    runtime().exit();
}

// Needs the settings proxy to be registered before the first change between foreground and
// background.
void SystemNotificationMediator::recordUserKill(const QString& value) {
    facade().retrieveProxy<IConfigProxy>()->updateValueInUser("userKill", value);
}

} // namespace tendrel
