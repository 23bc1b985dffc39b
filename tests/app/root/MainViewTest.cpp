/*
 * Sends notifications, keys and taps to the app's root and checks which layers take input and
 * where a step back leads. Input is locked by two separate locks and also by modal pop-ups, and it
 * returns only when none of them holds. The back key passes from the GPU screen to the classic one
 * and then to the history. Pop-ups are shown, removed one by one or cleared together, and their
 * mediators have to go with them.
 */
#include "app/root/MainViewMediator.h"
#include "app/root/TestScreens.h"
#include "framework/switching/Placeholders.h"
#include "framework/switching/PopUpCommandVO.h"
#include "platform/display/Quad.h"
#include "shared/util/Patience.h"
#include "support/LaunchedApp.h"

namespace tendrel {
namespace {

struct RootView : LaunchedApp {
    // Both locks use the same notification; the type "a" alone tells the asset lock from the data
    // lock.
    void lockData(bool held) { core.sendNotification(WorldConst::SET_MODAL, held); }
    void lockAssets(bool held) { core.sendNotification(WorldConst::SET_MODAL, held, "a"); }

    /// Tells whether the key's default action was prevented.
    bool press(int code) {
        // Handlers leave their mark on this very event, so it is kept in a variable and read after
        // the emit.
        KeyEvent key{.code = code};
        device.keyDown.emit(key);
        return key.defaultPrevented;
    }
};

TEST_F(RootView, LetsInputBackOneFrameAfterBothLocksAreOff) {
    lockAssets(true);
    lockData(true);
    // Locks are not counted: the single release further down undoes both of these calls.
    lockData(true);
    lockAssets(false);
    EXPECT_FALSE(takesInput());
    EXPECT_FALSE(AppLayoutUtils::uiLayer().isTouchable());
    // Pop-ups stay usable while the layers beneath are locked.
    EXPECT_TRUE(AppLayoutUtils::gpuPopUpLayer().isTouchable());

    lockData(false);
    // Checked before a frame has passed. With the two checks the other way round, the delay would
    // go unnoticed.
    EXPECT_FALSE(AppLayoutUtils::gpuLayer().isTouchable());
    EXPECT_TRUE(takesInput());
}

TEST_F(RootView, StaysLockedWhenTheLockReturnsBeforeItsRelease) {
    lockData(true);
    lockData(false);
    // Taken while the release is still waiting for its frame, which must then not open the input.
    lockAssets(true);
    EXPECT_FALSE(takesInput());
}

TEST_F(RootView, LetsInputBackAfterTheLongestHoldUntilALockIsTakenAgain) {
    lockData(true);
    device.advance(Patience::INPUT_LOCK - 1s);
    EXPECT_FALSE(takesInput());
    device.advance(1s);
    EXPECT_TRUE(takesInput());

    // Running out of time ends that one hold only; a new lock works as before.
    lockAssets(true);
    EXPECT_FALSE(takesInput());
}

TEST_F(RootView, GivesTheBackKeyToTheGpuScreenThenTheClassicOneThenTheHistory) {
    QStringList handled;
    core.listen(*this, WorldConst::POP_SCREEN, [&] { handled.append("history"); });
    ScreenBaseMediator& gpuScreen = *switchScreenProxy().currentGpuScreen();
    ScreenBaseMediator& cpuScreen = *switchScreenProxy().currentCpuScreen();
    gpuScreen.backHandle = [&] {
        gpuScreen.backHandle = {};
        handled.append("gpu");
    };
    cpuScreen.backHandle = [&] {
        cpuScreen.backHandle = {};
        handled.append("cpu");
    };

    EXPECT_FALSE(press('A'));
    lockAssets(true);
    // A locked app still swallows the key, so the device does not act on it, but no handler runs.
    EXPECT_TRUE(press(KeyEvent::BACK));
    lockAssets(false);
    EXPECT_THAT(handled, IsEmpty());

    for (const int code : {KeyEvent::BACK, KeyEvent::ESCAPE, KeyEvent::BACK})
        EXPECT_TRUE(press(code));
    // Each press reaches one handler only, and ESCAPE counts as a back key too.
    EXPECT_THAT(handled, ElementsAre("gpu", "cpu", "history"));
    EXPECT_FALSE(device.exited);
}

TEST_F(RootView, StepsBackThroughTheTestPages) {
    TestSwitches::switchBothLayers();
    TestSwitches::switchGpuLayer();
    EXPECT_THAT(device.texts(), IsSupersetOf({"gpu page 1"}));

    // Undoes the latest switch alone: gpu page 1 goes, and the classic layer shows CPUUIMediator.
    press(KeyEvent::BACK);
    EXPECT_THAT(device.texts(), Not(Contains("gpu page 1")));
    EXPECT_EQ(switchScreenProxy().currentCpuScreen()->mediatorName(), "CPUUIMediator");
}

TEST_F(RootView, StepsBackByAButtonThatIsShownOnRequestAndObeysTheLock) {
    // A reference, so it keeps up with the notifications sent later.
    const int& steps = count(WorldConst::POP_SCREEN);
    // Taps of their own, not the rest of a double tap.
    const auto tapButton = [this] {
        device.advance(1s);
        device.tapAt({20, 20});
    };
    core.retrieveMediator<MainViewMediator>()->setBackButton(std::make_unique<Quad>(40, 40, Qt::red));
    tapButton();
    EXPECT_EQ(steps, 0);

    core.sendNotification(WorldConst::SHOW_BACK);
    tapButton();
    EXPECT_EQ(steps, 1);

    lockData(true);
    tapButton();
    lockData(false);
    // Without this, a lock that was still on could be the reason why the last tap does nothing,
    // rather than the hidden button.
    ASSERT_TRUE(takesInput());
    core.sendNotification(WorldConst::HIDE_BACK);
    tapButton();
    EXPECT_EQ(steps, 1);
}

TEST_F(RootView, LocksTheScreensBeneathAModalPopUpUntilItGoes) {
    const auto popUp = std::make_shared<CPUUIMediator>();
    core.sendNotification(WorldConst::POPUP_SCREEN, {popUp});
    core.sendNotification(WorldConst::POPUP_SCREEN, {std::make_shared<CPUUIMediator>(), false});
    // Releasing the data lock does not open the screens, because the modal pop-up holds them by
    // itself. The second one, not modal, does not change that.
    lockData(false);
    EXPECT_FALSE(takesInput());
    EXPECT_TRUE(popUp->viewComponent()->isOnStage());
    EXPECT_TRUE(popUp->viewComponent()->isTouchable());

    core.sendNotification(WorldConst::REMOVE_POPUP_SCREEN, popUp);
    EXPECT_FALSE(popUp->viewComponent()->isOnStage());
    EXPECT_FALSE(core.hasMediator(CPUUIMediator::NAME));
    EXPECT_TRUE(takesInput());
}

TEST_F(RootView, ClearsThePopUpsOfBothLayersAtOnce) {
    core.sendNotification(WorldConst::POPUP_SCREEN, {std::make_shared<CPUUIMediator>()});
    core.sendNotification(WorldConst::POPUP_SCREEN, {std::make_shared<GPULayerMediator>()});
    // One of two, since the classic pop-up lies on a layer of its own.
    EXPECT_EQ(AppLayoutUtils::gpuPopUpLayer().numChildren(), 1);

    core.sendNotification(WorldConst::CLEANUP_POPUP);
    EXPECT_EQ(AppLayoutUtils::gpuPopUpLayer().numChildren(), 0);
    EXPECT_FALSE(core.hasMediator(CPUUIMediator::NAME));
    EXPECT_FALSE(core.hasMediator(GPULayerMediator::NAME));
    EXPECT_TRUE(takesInput());
}

} // namespace
} // namespace tendrel
