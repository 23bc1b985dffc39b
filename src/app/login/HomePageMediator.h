#pragma once

#include "app/login/LoginForm.h"
#include "framework/link/Request.h"
#include "framework/switching/ScreenBaseMediator.h"

namespace tendrel {

/// The login page. It logs the shared account in, lets the app update itself, and looks up the number's children.
class HomePageMediator final : public ScreenBaseMediator {
public:
    static constexpr auto NAME = "HomePageMediator";
    HomePageMediator();

    ViewClass viewClass() const override { return ViewClass::on(Layer::Gpu); }

private:
    static constexpr Topic<DataResultVO> GET_API_KEY{"HomePageMediatorgetApiKey"};
    static constexpr Topic<DataResultVO> GET_APP_ID{"HomePageMediatorgetAppId"};
    static constexpr Topic<DataResultVO> GET_BOSS_PARAM{"HomePageMediatorgetBossParam"};
    static constexpr Topic<DataResultVO> QRY_USER_BY_TEL{"HomePageMediatorqryUserByTel"};

    void onRegister() override;
    void onRemove() override;

    void askForFilePermission();
    void logInAutomatically();
    void normalInit();
    void loginBtnHandle();
    void sendLoginRequest(const QString& number);

    void requestParameter(Topic<DataResultVO> replyTo, const char* name);
    void checkVersion(const Reply& reply);
    void identifyParent();
    void collectChild(const Reply& reply);
    void rejectNumber();
    void awaitAnotherAttempt();
    void giveUpLogin();
    void openDesktop();

    LoginForm* form_ = nullptr;
    /// Owns the requests of one attempt, so that a later attempt never hears their answers.
    Scope attempt_;
    std::size_t tipIndex_ = 0;
    Subscription tipReset_;
    bool isLeaving_ = false;
    /// How far the page's own login has come. Until it is answered, the connection tries it again.
    enum class Login { None, Awaited, Answered } login_ = Login::None;
    /// The connection gave up its attempts at the page's login before it was answered, and takes it up again when a
    /// person asks it to reconnect.
    bool isLoginSuspended_ = false;
};

} // namespace tendrel
