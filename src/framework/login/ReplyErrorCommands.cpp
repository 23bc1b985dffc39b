/*
 * Turns failed replies and refused logins into something the person sees: a toast with the reply's
 * message, and an alert that offers to quit the app. A reply with the status for invalid
 * credentials also sets off the login failure notice.
 */
#include "framework/login/ReplyErrorCommands.h"

#include "framework/login/LoginCommands.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/controls/Alert.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

void quit() {
    Global::isUserExit = true;
    runtime().exit();
}

} // namespace

void ReceiveErrorCommand::execute(const ReplyError& error) {
    sendNotification(CoreConst::TOAST, {error.message.isEmpty() ? error.status : error.message});
    if (error.status == CREDENTIALS_INVALID)
        sendNotification(CoreConst::LOGIN_FAIL, {});
}

void LoginFailUICommand::execute() {
    auto* screens = facade().retrieveProxy<SwitchScreenProxy>();
    if (!screens)
        return;
    const bool isPastFirstScreen = screens->gpuStack().length() > 1 || screens->cpuStack().length() > 1;
    // The flag is set only past the first screen, because && stops at a false left side: a failure
    // on the first screen does not use up the one alert. Later failures take the else branch.
    if (isPastFirstScreen && !std::exchange(passwordErrAlert_, true))
        Alert::show("密码被别人修改了，请重启应用", "温馨提示", {{"退出应用", quit}});
    else
        sendNotification(CoreConst::LOADING, false);
}

} // namespace tendrel
