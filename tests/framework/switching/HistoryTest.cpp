/*
 * Steps back through the screen history and checks which screens are rebuilt, what the history
 * holds afterwards and whether the input lock is released. `stepBack` clears the noted steps
 * first, so `steps` holds those of the step back alone. Several tests push entries into the
 * history without showing them, or start another switch first, to reach the paths on which a step
 * back cannot finish.
 */
#include "ProbeScreens.h"
#include "platform/display/Stage.h"
#include "shared/names/CoreConst.h"

namespace tendrel {
namespace {

struct BackStep : SwitchingTest {
    void stepBack() {
        steps.clear();
        core.sendNotification(WorldConst::POP_SCREEN);
    }
};

TEST_F(BackStep, CreatesThePreviousScreensAnew) {
    switchTo({screenEntry<GpuB>(), screenEntry<CpuY>()});
    stepBack();
    // The previous screens are prepared before the present ones are removed, and shown last.
    EXPECT_THAT(steps, ElementsAre("prepare X", "prepare A", "remove B", "remove Y", "show X", "show A"));
    EXPECT_EQ(history(), "A|X");
    EXPECT_TRUE(takesInput());
}

TEST_F(BackStep, DoesNothingOnTheFirstScreen) {
    const int& locks = count(WorldConst::SET_MODAL);
    stepBack();
    EXPECT_EQ(shown(), "A|X");
    EXPECT_EQ(locks, 0);
}

TEST_F(BackStep, LeavesALayerThatTheLastSwitchDidNotReplace) {
    switchTo({screenEntry<CpuY>()});
    stepBack();
    // The GPU screen was the same before and after the last switch, so it is neither removed nor
    // created again.
    EXPECT_THAT(steps, ElementsAre("prepare X", "remove Y", "show X"));
    EXPECT_EQ(history(), "A|X");
}

TEST_F(BackStep, EmptiesALayerThatHadNoScreenBefore) {
    // With an empty CPU history the next switch records a gap, written "-", for that layer.
    layers.cpuStack().clear();
    switchTo({screenEntry<GpuB>()});
    EXPECT_EQ(history(), "AB|-");

    stepBack();
    EXPECT_EQ(shown(), "A|");
    EXPECT_EQ(history(), "A|");
}

TEST_F(BackStep, ReleasesItsLockWhenThereIsNothingToSwitch) {
    // Adding the present screens a second time makes the step back lead to what is already shown,
    // so there is no switch whose end could release the lock.
    core.sendNotification(WorldConst::ADD_GPU_SCREEN_DATA, layers.gpuStack().lastScreen());
    core.sendNotification(WorldConst::ADD_CPU_SCREEN_DATA, layers.cpuStack().lastScreen());
    stepBack();
    EXPECT_THAT(steps, IsEmpty());
    EXPECT_TRUE(takesInput());
}

TEST_F(BackStep, ReleasesItsLockWhenItsSwitchIsRefused) {
    // The history now names two screens that were never shown, so the switch back to the present
    // ones is refused.
    core.sendNotification(WorldConst::ADD_GPU_SCREEN_DATA, screenEntry<GpuB>());
    core.sendNotification(WorldConst::ADD_CPU_SCREEN_DATA, screenEntry<CpuY>());
    stepBack();
    EXPECT_EQ(shown(), "A|X");
    EXPECT_TRUE(takesInput());
}

TEST_F(BackStep, ReleasesItsLockWhenItsSwitchIsDropped) {
    switchTo({screenEntry<GpuB>(), screenEntry<CpuY>()});
    // This floating view is still waiting for its data when the step back comes. The step's own
    // switch is dropped, and the history keeps all its entries.
    switchTo({screenEntry({.mediatorClass = MediatorClass::of<Slow>(), .type = SwitchScreenType::Show})});
    stepBack();
    EXPECT_EQ(history(), "AB|XY");
    EXPECT_TRUE(takesInput());
}

TEST_F(BackStep, IsNotRepeatedByAFloatingViewShownWhileItWaitsForTheContext) {
    switchTo({screenEntry<GpuB>(), screenEntry<CpuY>()});
    // Loses the context at the moment the loading animation is called for, which is in the middle
    // of the step back. The subscription is cancelled afterwards so that the next switch does not
    // lose it again.
    Subscription loss = core.listen(*this, CoreConst::SHOW_STARTUP_LOADING, [] { stage().setContextLost(true); });
    stepBack();
    loss.cancel();
    switchTo(
        {screenEntry({.mediatorClass = MediatorClass::of<Probe<'F', Layer::Gpu>>(), .type = SwitchScreenType::Show})});

    // Both waiting switches go on now. The history must have become shorter by one step, not by
    // two.
    stage().setContextLost(false);
    device.advance(1s);
    EXPECT_EQ(history(), "A|X");
    EXPECT_EQ(shown(), "AF|X");
    EXPECT_TRUE(takesInput());
}

TEST_F(BackStep, LeavesTheLockToASwitchThatIsRunning) {
    switchTo({screenEntry<GpuB>(), screenEntry<CpuY>()});
    switchTo({screenEntry<Slow>()});
    stepBack();
    // The lock belongs to the slow switch, so the step back must not release it.
    EXPECT_FALSE(takesInput());

    core.sendNotification(DATA_ARRIVED);
    // The slow screen replaced the GPU screen alone, so the CPU history repeats its last entry to
    // keep both layers in step.
    EXPECT_EQ(history(), "ABS|XYY");
    EXPECT_TRUE(takesInput());
}

} // namespace
} // namespace tendrel
