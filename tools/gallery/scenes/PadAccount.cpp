#include "gallery/Scene.h"
#include "shared/names/CmdStr.h"
#include "support/Parent.h"

namespace tendrel::gallery {
namespace {

void padSettings(const Camera& camera) {
    Parent parent;
    camera.shoot(parent.signIn().open(Screens::PAD_SETTING));
    parent.server.failNext(CmdStr::QRY_CHAT_STAT, Fault::ErrorStatus);
    parent.back();
    camera.shoot(parent.open(Screens::PAD_SETTING), "failed");
}

void feeHistory(const Camera& camera) {
    Parent parent;
    parent.server.hold(TendrelCmdStr::QRY_BOSS_FEE_LIST);
    camera.shoot(parent.signIn().open(Screens::FEE_HISTORY), "loading");
    parent.server.release(TendrelCmdStr::QRY_BOSS_FEE_LIST);
    parent.back();
    camera.shoot(parent.open(Screens::FEE_HISTORY));
    parent.server.on(TendrelCmdStr::QRY_BOSS_FEE_LIST, standin::Answer::rows({}));
    parent.back();
    camera.shoot(parent.open(Screens::FEE_HISTORY), "empty");
    parent.server.failNext(TendrelCmdStr::QRY_BOSS_FEE_LIST, Fault::ErrorStatus);
    parent.back();
    camera.shoot(parent.open(Screens::FEE_HISTORY), "failed");
}

const Scenes scenes{{"pad-settings", padSettings}, {"fee-history", feeHistory}};

} // namespace
} // namespace tendrel::gallery
