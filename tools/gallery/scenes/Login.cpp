#include "gallery/Scene.h"
#include "shared/names/CmdStr.h"
#include "shared/records/Reply.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

void login(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.launch());
    parent.tap("手机号码").paste("+86 138 0000 0002（家）");
    camera.shoot(parent, "pasted");
    parent.advance(3s);
    parent.submitNumber(School::UNKNOWN_PHONE).advance(750ms);
    camera.shoot(parent, "unknown");
    // The desktop is still on its way.
    parent.server.hold(TendrelCmdStr::QRY_LATEST_PNEWS_TIME);
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(750ms);
    camera.shoot(parent, "found");
}

/// The start-up log stays on the launch picture for as long as the GPU layer does not start.
void startupLog(const Camera& camera) {
    Parent parent;
    parent.settle();
    stage().setContextLost(true);
    parent.launch().advance(1s);
    camera.shoot(parent);
    parent.guard([] { throw Error("The texture atlas tendrel/textures/tendrel.png could not be decoded"); });
    parent.takeUncaughtErrors();
    camera.shoot(parent, "failed");
}

void launch(const Camera& camera) {
    Parent parent;
    parent.server.hold(TendrelCmdStr::QRY_USER_BY_TEL);
    parent.rememberLogin(School::ONE_CHILD_PHONE).launch().advance(750ms);
    camera.shoot(parent);
}

void fatalError(const Camera& camera) {
    Parent parent;
    parent.signIn().guard([] { throw Error("recording.amr 2048 data error"); });
    parent.takeUncaughtErrors();
    camera.shoot(parent);
}

void padPassword(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::MODIFY_PAD_PSW), "empty");
    camera.shoot(parent.type("新密码1", "abc123"));
    parent.server.failNext(TendrelCmdStr::SET_PWD_FORCE, Fault::OneByteError);
    parent.tap("确认").advance(1s);
    camera.shoot(parent, "failed");
    for (int time = 0; time < 2; ++time)
        parent.server.failNext(TendrelCmdStr::SET_PWD_FORCE, Fault::Close);
    parent.advance(2s);
    parent.tap("确认");
    // Until the resend has been lost too.
    for (int step = 0; step < 600 && !parent.toasts().contains(CHANGE_NOT_KNOWN); ++step)
        parent.advance(100ms);
    parent.advance(500ms);
    camera.shoot(parent, "not-known");
}

/// A server that takes the connection and never answers the login.
void connecting(const Camera& camera) {
    Parent parent;
    parent.server.failAlways(CmdStr::CHK_PASSWD, Fault::Silence);
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(750ms);
    camera.shoot(parent);
    parent.advance(40s);
    camera.shoot(parent, "again");
}

const Scenes scenes{{"login", login},   {"login-connecting", connecting}, {"startup-log", startupLog},
                    {"launch", launch}, {"fatal-error", fatalError},      {"pad-password", padPassword}};

} // namespace
} // namespace tendrel::gallery
