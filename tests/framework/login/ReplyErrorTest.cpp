/*
 * Sends reply errors through the real command chain and counts the toasts and quit dialogs that
 * result. The error command and the login failure command are registered together with the screen
 * history, whose length decides whether a dialog may open.
 */
#include "framework/login/ReplyErrorCommands.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/controls/Alert.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

TEST(InvalidCredentials, AreToastedEachTimeButAskToQuitOnlyOnceAndOnlyPastTheFirstScreen) {
    TestDevice device;
    auto& core = Facade::core();
    core.registerCommand<ReceiveErrorCommand>(CoreConst::RECEIVE_ERROR);
    core.registerCommand<LoginFailUICommand>(CoreConst::LOGIN_FAIL);
    auto& history = core.registerProxy<SwitchScreenProxy>().gpuStack();
    const Scope scope;
    QStringList toasts;
    core.listen(scope, CoreConst::TOAST, [&](const ToastVO& toast) { toasts.append(toast.msg); });
    // Returns how many dialogs are open after a second, not how many the error has added. A
    // repeated error therefore has to leave the number at 1.
    const auto dialogsAfter = [&](const ReplyError& error) {
        core.sendNotification(CoreConst::RECEIVE_ERROR, error);
        device.advance(1s);
        return device.findAll<Alert>().size();
    };

    // One entry stands for the first screen, where the error is merely toasted. The second entry
    // below allows the dialog.
    history.push({});
    EXPECT_EQ(dialogsAfter({"", "M10"}), 0);
    history.push({});
    EXPECT_EQ(dialogsAfter({"别的错误", "M11"}), 0);
    EXPECT_EQ(dialogsAfter({"密码错误", "M10"}), 1);
    EXPECT_EQ(dialogsAfter({"密码错误", "M10"}), 1);
    // The first error has an empty message, so its code is toasted instead.
    EXPECT_THAT(toasts, ElementsAre("M10", "别的错误", "密码错误", "密码错误"));

    device.tap("退出应用");
    EXPECT_TRUE(device.exited);
    EXPECT_TRUE(Global::isUserExit);
}

} // namespace
} // namespace tendrel
