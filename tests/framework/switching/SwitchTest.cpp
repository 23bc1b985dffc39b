/*
 * Sends switch requests to the launched app and compares what the probe screens noted, what the
 * layers show, what the histories hold and whether input is open. The fixture begins with A and X
 * shown and the notes empty, so the lists expected here start at the switch under test. A switch
 * first prepares its whole batch while the old screens stay, and goes on once the batch has
 * reported ready. Tests that need a switch to hang halfway use a screen that reports late, put the
 * app in the background or take the graphics context away.
 */
#include "ProbeScreens.h"
#include "framework/link/Request.h"
#include "framework/switching/PrepareViewProxy.h"
#include "platform/display/Stage.h"
#include "server/StandInServer.h"
#include "shared/names/CoreConst.h"
#include "shared/records/LinkNotices.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

using WholeViewSwitch = SwitchingTest;

TEST_F(WholeViewSwitch, PreparesEveryScreenBeforeTheOldOnesGoAndShowsThemInReverseOrder) {
    // Taken before the switch, because currentGpuScreen() names the new screen afterwards. The
    // watch reads as null once the old view is destroyed.
    const Watched<DisplayObject> oldView = layers.currentGpuScreen()->viewComponent();
    const ScreenEntry entry = screenEntry<GpuB>();
    switchTo({entry, screenEntry<CpuY>()});

    EXPECT_THAT(steps, ElementsAre("prepare Y", "prepare B", "remove A", "remove X", "show Y", "show B"));
    EXPECT_EQ(history(), "AB|XY");
    EXPECT_FALSE(oldView);
    // A shown screen is no longer held by its entry, although the history may keep that entry.
    EXPECT_FALSE(entry->mediator);
    EXPECT_EQ(AppLayoutUtils::cpuLayer().numChildren(), 1);
    EXPECT_TRUE(takesInput());
}

TEST_F(WholeViewSwitch, WaitsLockedForAScreensDataAndDropsOtherRequestsMeanwhile) {
    const int& refusals = count(CoreConst::SHOW_BUSY);
    switchTo({screenEntry<Slow>()});
    // Slow has not reported yet, so this request is dropped without a busy notice. The ready
    // report after it names an entry outside the waiting batch and must not complete it.
    switchTo({screenEntry<GpuB>()});
    core.sendNotification(WorldConst::SCREEN_PREPARE_READY, screenEntry<GpuB>());
    EXPECT_EQ(shown(), "A|X");
    EXPECT_EQ(refusals, 0);
    EXPECT_FALSE(takesInput());

    core.sendNotification(DATA_ARRIVED);
    // The second report comes after the switch is over and must not show S again.
    core.sendNotification(DATA_ARRIVED);
    EXPECT_THAT(steps, ElementsAre("remove A", "show S"));
    EXPECT_FALSE(core.hasMediator("ViewPrepareMediator"));
    EXPECT_TRUE(takesInput());
}

TEST_F(WholeViewSwitch, CompletesWhenAnEarlierScreenRequestIsAheadOfItsOwnInTheQueue) {
    static constexpr Topic<DataResultVO> ANSWER{"FetchingAnswer"};
    struct Fetching final : GpuB {
        Fetching() {
            // The screen becomes ready by its answer alone, so the switch stays open for as long
            // as the request is stuck in the queue.
            on(ANSWER, [this] { reportReady(waiting); });
        }
        void prepare(const ScreenEntry& entry) override {
            waiting = entry;
            sendRequest(*this, Intent::Ask, ANSWER, {"TEST.Awaited"},
                        {.type = SendCommandVO::QUEUE_SCREEN, .essential = true});
        }
        ScreenEntry waiting;
    };

    StandInServer server([this] { return device.now(); });
    for (const char* command : {"TEST.Earlier", "TEST.Awaited"})
        server.on(command, standin::Answer::single({"ok"}));
    // Assigns the server's deployment to the device, then binds the reference to the device's own
    // copy.
    const Deployment& settings = device.settings() = server.deployment();
    Global::setUser(settings.user);
    Global::setPassword(settings.password);
    core.sendNotification(CoreConst::CONFIG_IP_PORT, {settings.host, settings.port, settings.networkId});
    core.sendNotification(CoreConst::SOCKET_INIT, {true, "B0", "u"});
    device.settle();

    // Goes into the same queue first, so the screen's request has to wait behind it.
    sendRequest(*this, Intent::Ask, {"EarlierAnswer"}, {"TEST.Earlier"}, {.type = SendCommandVO::QUEUE_SCREEN});
    switchTo({screenEntry<Fetching>()});
    device.advance(1s);
    EXPECT_EQ(shown(), "B|X");
    EXPECT_TRUE(takesInput());
}

TEST_F(WholeViewSwitch, RefusesAScreenThatIsShownEvenAsADerivedClassButNotAPlaceholder) {
    struct DerivedB final : GpuB {};
    const int& refusals = count(CoreConst::SHOW_BUSY);
    // DerivedB inherits the name B, and by that name the GpuB asked for next counts as already
    // shown.
    switchTo({screenEntry<DerivedB>(), screenEntry<CleanCpuMediator>()});

    switchTo({screenEntry<GpuB>(), screenEntry<CleanCpuMediator>()});
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(takesInput());

    switchTo({screenEntry<GpuA>(), screenEntry<CleanCpuMediator>()});
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(shown(), "A|CleanCpuMediator");
}

TEST_F(WholeViewSwitch, WaitsWhileTheAppIsInTheBackground) {
    switchTo({screenEntry<Slow>()});
    device.setInBackground(true);
    core.sendNotification(DATA_ARRIVED);
    device.advance(10s);
    EXPECT_EQ(shown(), "A|X");

    device.setInBackground(false);
    device.advance(500ms);
    EXPECT_EQ(shown(), "S|X");
    EXPECT_TRUE(takesInput());
}

TEST_F(WholeViewSwitch, RefusesAnotherWhileItsShowStepWaitsForTheContext) {
    const int& refusals = count(CoreConst::SHOW_BUSY);
    // Loses the context in the middle of the switch, at the loading notice. The subscription is
    // cancelled afterwards so that later notices do not lose it again.
    Subscription loss = core.listen(*this, CoreConst::SHOW_STARTUP_LOADING, [] { stage().setContextLost(true); });
    switchTo({screenEntry<GpuB>()});
    loss.cancel();

    switchTo({screenEntry<CpuY>()}, WorldConst::POP);
    EXPECT_EQ(refusals, 1);

    stage().setContextLost(false);
    device.advance(500ms);
    EXPECT_EQ(shown(), "B|X");
    // The classic layer was not part of the switch, so its history repeats X. The refused pop took
    // nothing off.
    EXPECT_EQ(history(), "AB|XX");
}

TEST_F(WholeViewSwitch, OfTheClassicLayerAloneLeavesTheGpuScreenInPlace) {
    switchTo({screenEntry<CpuY>()});
    EXPECT_THAT(steps, ElementsAre("prepare Y", "remove X", "show Y"));
    EXPECT_EQ(history(), "AA|XY");
}

TEST_F(WholeViewSwitch, OfTheTypeReplaceLeavesTheHistoryAlone) {
    switchTo({screenEntry<GpuB>(), screenEntry<CpuY>()}, WorldConst::REPLACE);
    EXPECT_EQ(shown(), "B|Y");
    EXPECT_EQ(history(), "A|X");
}

TEST_F(WholeViewSwitch, GoesOnWhenTheOldScreenFailsToLeave) {
    struct Stubborn final : GpuB {
        void onRemove() override { throw Error("not leaving"); }
    };
    switchTo({screenEntry<Stubborn>()});
    switchTo({screenEntry<GpuA>()});
    EXPECT_EQ(shown(), "A|X");
    EXPECT_EQ(AppLayoutUtils::gpuLayer().numChildren(), 1);
}

TEST_F(WholeViewSwitch, RejectsTwoScreensForOneLayer) {
    device.guard([&] { switchTo({screenEntry<GpuB>(), screenEntry<CleanGpuMediator>()}); });
    EXPECT_THAT(device.takeUncaughtErrors(), ElementsAre(HasText("can not switch multi-gpu view at once")));
}

TEST_F(WholeViewSwitch, ThatIsAbandonedLeavesTheOldScreensUsable) {
    switchTo({screenEntry<Slow>()});
    // The late report that follows belongs to no batch any more and must change nothing.
    core.retrieveProxy<PrepareViewProxy>()->abandonBatch();
    core.sendNotification(DATA_ARRIVED);
    EXPECT_EQ(shown(), "A|X");
    EXPECT_TRUE(takesInput());

    switchTo({screenEntry<GpuB>()});
    EXPECT_EQ(shown(), "B|X");
}

TEST_F(WholeViewSwitch, PutsAScreenOnTheFrameClockUntilItIsRemoved) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static double seconds = 0;
    struct Animated final : GpuB {
        void onRegister() override { setRunEnterFrames(true); }
        void advanceTime(double passed) override { seconds += passed; }
    };
    switchTo({screenEntry<Animated>()});
    device.advance(1s);
    switchTo({screenEntry<GpuA>()});
    device.advance(1s);
    // One second on the layer counts and the second after removal does not. The tolerance allows
    // for whole frames.
    EXPECT_NEAR(seconds, 1, 0.02);
}

} // namespace
} // namespace tendrel
