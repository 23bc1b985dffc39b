/*
 * Takes a phone number from login to the desktop through a chain of notifications.
 * sendLoginRequest opens the connection; once the login is answered, three parameters are fetched
 * one after another, and the last, the version, leads either to an update or to UPDATE_COMPLETE.
 * That looks the number up, its children go into MyTools::myChildList, and openDesktop leaves the
 * page. login_, isLoginSuspended_ and isLeaving_ decide which of the connection's messages still
 * concern the page.
 */
#include "app/login/HomePageMediator.h"

#include "app/desktop/DesktopViewMediator.h"
#include "app/services/JPushMediator.h"
#include "app/state/AppStores.h"
#include "app/state/MyTools.h"
#include "app/update/AutoInstallMediator.h"
#include "app/update/Distribution.h"
#include "app/update/DownloadMark.h"
#include "app/update/LoadingBarMediator.h"
#include "framework/login/GetVCodeMediator.h"
#include "framework/switching/AppLayoutUtils.h"
#include "framework/switching/Placeholders.h"
#include "platform/controls/Alert.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelCmdStr.h"
#include "shared/names/TendrelConst.h"
#include "shared/names/WorldConst.h"
#include "shared/records/LinkNotices.h"
#include "shared/records/LoginVO.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr std::array ENTER_TIPS{
    "账号不存在或已停用",
    "真的还没绑定，请联系客服进行学生账号绑定",
    "再点还是不能登录的哦，请先绑定您孩子的账号",
};
constexpr auto TIP_RESET_DELAY = 2s;
constexpr auto UPDATE_DELAY = 1s;

QString savedNumber() {
    return appSettings().getValue(TendrelConfigProxy::PHONE_NUM);
}

// Both the number and the setting are needed; a setting that was never stored counts as off.
bool logsInAutomatically() {
    return !savedNumber().isEmpty() && appSettings().getValue(TendrelConfigProxy::AUTO_LOGIN) == "1";
}

// The flag must go with the list, because a lookup only ever fills the list: an ordinary number
// entered after the super user's would keep IS_SU.
void forgetFamily() {
    MyTools::myChildList.clear();
    MyTools::myChild = {};
    MyTools::IS_SU = false;
}

} // namespace

HomePageMediator::HomePageMediator() : ScreenBaseMediator(NAME) {
    on(CoreConst::LOGIN_SETTING_COMPLETE, [this] {
        // From here on a broken connection no longer counts as a suspended login, so RELOGIN does
        // not take it up.
        login_ = Login::Answered;
        requestParameter(GET_API_KEY, "APP_API_KEY");
    });
    on(GET_API_KEY, [this](const Reply& reply) {
        // A failed reply keeps the former key, and the chain goes on regardless.
        if (reply.succeeded())
            TendrelConst::API_KEY = reply.text(1);
        requestParameter(GET_APP_ID, "TENDREL_AND_ID");
    });
    on(GET_APP_ID, [this](const Reply& reply) {
        if (reply.succeeded())
            TendrelConst::AND_APP_ID = reply.text(1);
        requestParameter(GET_BOSS_PARAM, "TENDRELVER");
    });
    on(GET_BOSS_PARAM, &HomePageMediator::checkVersion);
    on(CoreConst::UPDATE_COMPLETE, &HomePageMediator::identifyParent);
    on(QRY_USER_BY_TEL, &HomePageMediator::collectChild);
    on(WorldConst::SWITCH_FIRST_SCREEN, &HomePageMediator::openDesktop);
    // A network error is followed by the connection's word on whether it tries again.
    on(CoreConst::LOGIN_UNSUCCESSFUL, [this](const LoginUnsuccessful& login) {
        // The connection may also be logging in again for requests of a desktop that has gone.
        if (login_ == Login::None)
            return;
        if (login.isTriedAgain)
            return awaitAnotherAttempt();
        // Must be read before giveUpLogin, which sets login_ to None.
        isLoginSuspended_ = login_ == Login::Awaited;
        giveUpLogin();
    });
    on(CoreConst::RELOGIN, [this] {
        // The exchange clears the flag even if the page cannot resume, so one suspension is taken
        // up at most once. Nothing is sent here; the page only goes back to waiting.
        if (std::exchange(isLoginSuspended_, false) && form_ && !isLeaving_) {
            login_ = Login::Awaited;
            form_->show(LoginForm::Progress::LoggingIn);
        }
    });
}

void HomePageMediator::onRegister() {
    sendNotification(WorldConst::BUILD_THEME);
    askForFilePermission();
    facade().registerMediator<GetVCodeMediator>();
    facade().registerMediator<JPushMediator>();
    facade().registerMediator<AutoInstallMediator>();
    facade().registerMediator<LoadingBarMediator>();

    if (logsInAutomatically())
        return logInAutomatically();
    normalInit();
    runtime().uncaughtError.connect(
        *this, [this](const UncaughtError& error) { sendNotification(TendrelConst::TENDREL_SEND_ERR, error.text()); });
}

void HomePageMediator::onRemove() {
    ScreenBaseMediator::onRemove();
    facade().removeMediator(JPushMediator::NAME);
    attempt_.clear();
    view().disposeChildren();
}

void HomePageMediator::askForFilePermission() {
    if (runtime().hasFilePermission())
        return;
    // The login goes on without waiting for the answer, and a refusal only brings advice.
    runtime().requestFilePermission(*this, [](bool granted) {
        if (!granted)
            Alert::show("建议允许权限，否则影响程序更新");
    });
}

// No form is built on this path, which is why other methods test form_ for null. If the login
// fails, normalInit builds it.
void HomePageMediator::logInAutomatically() {
    sendNotification(CoreConst::HIDE_STARUP_INFOR);
    sendNotification(CoreConst::TOAST, {"登录中...."});
    forgetFamily();
    sendLoginRequest(savedNumber());
}

// Runs on each return to the form. The form is built once, but the button, the family and the
// cache are reset every time.
void HomePageMediator::normalInit() {
    if (!form_) {
        sendNotification(TendrelConst::HIDE_STARTUP_LOADING);
        sendNotification(CoreConst::HIDE_STARUP_INFOR);
        form_ = &view().add<LoginForm>(savedNumber());
        form_->submitted.connect(*this, [this] { loginBtnHandle(); });
        AppLayoutUtils::uiLayer().disposeChildren();
    }
    form_->show(LoginForm::Progress::Ready);
    forgetFamily();
    ViewCache::forgetAll();
}

void HomePageMediator::loginBtnHandle() {
    // The desktop prepares with this family; a second login would take the link from under it.
    if (isLeaving_)
        return;
    if (form_->number().size() != LoginForm::NUMBER_LENGTH)
        return sendNotification(CoreConst::TOAST, {"请输入11位号码，获取验证码"});
    // Otherwise the reset could fall into the running lookup, and a second refusal would show the
    // first tip again.
    tipReset_.cancel();
    form_->show(LoginForm::Progress::LoggingIn);
    sendLoginRequest(form_->number());
}

void HomePageMediator::sendLoginRequest(const QString& number) {
    const Deployment& server = runtime().deployment();
    // Drops the replies and the delayed update of the previous attempt before the state is set for
    // this one.
    attempt_.clear();
    login_ = Login::Awaited;
    isLoginSuspended_ = false;
    sendNotification(CoreConst::CONFIG_IP_PORT, {server.host, server.port, server.networkId});
    // This copy, not the field, is what gets looked up and later saved.
    MyTools::phoneNum = number.trimmed();
    Global::setUser(Global::fixUserName());
    Global::setPassword(Global::fixUserPSW());
    sendNotification(CoreConst::SOCKET_INIT, {.resend = true, .type = LoginVO::FROM_LOGIN_PAGE, .updateType = "u"});
}

void HomePageMediator::requestParameter(Topic<DataResultVO> replyTo, const char* name) {
    sendRequest(attempt_, Intent::Ask, replyTo, {TendrelCmdStr::GET_BOSS_PARAM, name}, {.essential = true});
}

// A version that could not be fetched counts as no update due, so the login continues.
void HomePageMediator::checkVersion(const Reply& reply) {
    if (reply.status() == Reply::OK && Distribution::isUpdateDue(MyTools::getAppFileVersion(), reply.text(1))) {
        sendNotification(CoreConst::TOAST, {"检查到新版本，需要更新", 2s});
        // The delay leaves the toast time to be read. As the call belongs to attempt_, a new login
        // cancels it.
        runtime().delayedCall(attempt_, UPDATE_DELAY, [this] { sendNotification(TendrelConst::APPLY_AND_INSTALL); });
        return;
    }
    appSettings().upValue(TendrelConfigProxy::HAD_DOWNLOAD, "0");
    // Handled by identifyParent, so a login without an update goes on through the same
    // notification as one that had to wait for it.
    sendNotification(CoreConst::UPDATE_COMPLETE);
}

void HomePageMediator::identifyParent() {
    if (isLeaving_)
        return;
    // An unset key must not match an empty number. The super user skips the lookup, so the child
    // list stays empty.
    if (!MyTools::SU_KEY().isEmpty() && MyTools::phoneNum == MyTools::SU_KEY()) {
        MyTools::IS_SU = true;
        return sendNotification(WorldConst::STARTUP_APP);
    }
    sendNotification(TendrelConst::SET_JPUSH_ALIAS, MyTools::phoneNum);
    DownloadMark::reset();
    sendRequest(attempt_, Intent::Ask, QRY_USER_BY_TEL, {TendrelCmdStr::QRY_USER_BY_TEL, MyTools::phoneNum},
                {.essential = true});
}

void HomePageMediator::collectChild(const Reply& reply) {
    // The link has said why it gave up; the number may well have children.
    if (reply.outcome() == Outcome::Lost)
        return giveUpLogin();
    // An answer without rows means that no child is bound to the number, and is refused like a
    // failure.
    if (reply.failed() || reply.rows().empty())
        return rejectNumber();
    MyTools::myChildList.clear();
    for (const Reply row : reply.rows())
        MyTools::myChildList.push_back({.operId = row.text(1), .operCode = row.text(2), .realName = row.text(3)});
    // The page's own login is over, so later connection failures are no longer taken for it.
    login_ = Login::None;
    sendNotification(WorldConst::STARTUP_APP);
    if (form_)
        form_->show(LoginForm::Progress::Ready);
}

void HomePageMediator::rejectNumber() {
    sendNotification(CoreConst::TOAST, {ENTER_TIPS[tipIndex_]});
    // The index stops at the last tip: refusals in quick succession show tips 0, 1, 2, 2. Two
    // seconds after the latest one the series starts over.
    tipIndex_ = std::min(tipIndex_ + 1, ENTER_TIPS.size() - 1);
    tipReset_ = runtime().delayedCall(*this, TIP_RESET_DELAY, [this] { tipIndex_ = 0; });
    giveUpLogin();
}

void HomePageMediator::awaitAnotherAttempt() {
    if (isLeaving_)
        return;
    // Behind the launch picture, a person would see nothing of the attempts.
    if (!form_) {
        // normalInit forgets the family but not MyTools::phoneNum or attempt_, so the login under
        // way can still finish.
        setAutoLogin(false);
        normalInit();
    }
    form_->show(LoginForm::Progress::Reconnecting);
}

void HomePageMediator::giveUpLogin() {
    // The desktop already prepares with this family, and the link recovers by itself; only its dialog must be seen.
    if (isLeaving_)
        return sendNotification(TendrelConst::HIDE_STARTUP_LOADING);
    login_ = Login::None;
    setAutoLogin(false);
    normalInit();
}

void HomePageMediator::openDesktop() {
    // The exchange lets only the first SWITCH_FIRST_SCREEN through; from then on the flag also
    // blocks new logins and lookups.
    if (std::exchange(isLeaving_, true))
        return;
    attempt_.clear();
    // The number that was looked up; the field may have been edited since.
    appSettings().upValue(TendrelConfigProxy::PHONE_NUM, MyTools::phoneNum);
    // Together with the saved number this lets the next start skip the form.
    setAutoLogin(true);
    sendNotification(WorldConst::SWITCH_SCREEN, {screenEntry<DesktopViewMediator>(), screenEntry<CleanCpuMediator>()});
}

} // namespace tendrel
