/*
 * Tests floating views, the emptying of layers and the loading of modules on probe screens that
 * note each step of their lives. `shown()` and `history()` write the GPU layer before the bar and
 * the CPU layer after it, one letter per screen, so "AB|X" is two screens over one. Switches go
 * through notifications as in the app, and `takesInput()` tells whether the lock has been
 * released. Assets and loaded classes are shared static state, which the helpers here fill before
 * a switch needs them.
 */
#include "ProbeScreens.h"
#include "framework/assets/AssetLibProxy.h"
#include "framework/assets/AssetTool.h"
#include "framework/assets/Assets.h"
#include "framework/assets/FileLoadProxy.h"
#include "framework/switching/DisplayCommands.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

// Sets the class and the type itself, so an entry passed in supplies just the rest, such as
// position, holder or a ready view.
template <class Screen>
ScreenEntry floating(SwitchScreenVO entry = {}) {
    entry.mediatorClass = MediatorClass::of<Screen>();
    entry.type = SwitchScreenType::Show;
    return screenEntry(std::move(entry));
}

/// Compiles a class in, and loads a library that defines it.
void defineClass(const QString& name, LibClass libClass) {
    CodeDomain::compileIn(name, std::move(libClass));
    // A fresh domain knows no library yet. It has to be the current one, with the class compiled
    // in, before the library text naming that class is loaded into it.
    QuorviaDomain::currentDomain = std::make_shared<CodeDomain>();
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(QuorviaDomain::currentDomain->load("tendrel-library\n" + name.toUtf8()));
    AssetTool::fileLoadProxy->resetAppDomain();
}

using FloatingView = SwitchingTest;

TEST_F(FloatingView, ComesAndGoesWithoutLockOrHistory) {
    const int& locks = count(WorldConst::SET_MODAL);
    const ScreenEntry entry = floating<GpuB>({.index = 0, .x = 30, .y = 40});
    switchTo({entry});
    EXPECT_EQ(shown(), "AB|X");
    // Index 0 puts the new view behind the first screen, although `shown()` lists it second.
    EXPECT_EQ(AppLayoutUtils::gpuLayer().childAt(0).position(), QPointF(30, 40));

    // The entry is shared, so changing its type turns the same object into the request to hide the
    // view.
    entry->type = SwitchScreenType::Hide;
    // Hiding a name that is not on screen is passed over and must not keep the next entry from
    // being handled.
    switchTo({screenEntry({.type = SwitchScreenType::Hide, .mediatorName = "gone"}), entry});
    EXPECT_EQ(shown(), "A|X");
    EXPECT_EQ(AppLayoutUtils::gpuLayer().numChildren(), 1);
    EXPECT_THAT(layers.state(Layer::Gpu).floatScreens, IsEmpty());
    // Neither showing nor hiding a floating view adds to the history or sets the lock.
    EXPECT_EQ(history(), "A|X");
    EXPECT_EQ(locks, 0);
}

TEST_F(FloatingView, MayBeReadyMadeAndGoIntoAHolderAndSurvivesOnTheClassicLayer) {
    auto& holder = app.add<Sprite>();
    const Owned<Sprite> view = std::make_unique<Sprite>();
    switchTo({floating<CpuY>({.holder = &holder, .view = view.get()})});
    EXPECT_EQ(view->parentObject(), &holder);

    core.sendNotification(WorldConst::CLEAN_SCREEN, WorldConst::CPU);
    device.settle();
    // Cleaning the layer takes the ready-made view off the stage but must not destroy it.
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isOnStage());
}

TEST_F(FloatingView, CanBeTheOnlyOneToTakeTouches) {
    switchTo({floating<GpuB>()});
    ASSERT_TRUE(takesInput());
    core.sendNotification(WorldConst::ENABLE_GPU_SCREENS, {.enable = false, .exceptions = {"B"}});
    // Without an index the floating view comes last, so child 0 is the first screen and child 1
    // the exempted view.
    EXPECT_FALSE(AppLayoutUtils::gpuLayer().childAt(0).isTouchable());
    EXPECT_TRUE(AppLayoutUtils::gpuLayer().childAt(1).isTouchable());
}

using CleanUp = SwitchingTest;

TEST_F(CleanUp, EmptiesTheGpuLayerFirstAndEachFromItsLastScreen) {
    switchTo({floating<GpuB>(), floating<CpuY>()});
    // With this mediator removed beforehand, cleaning has to cope with a screen that is already
    // gone; it does not show up in the steps below.
    core.removeMediator("X");
    steps.clear();

    // The flags are combined, but their order does not matter: the GPU layer is emptied first,
    // from "B" back to "A", and then the CPU layer.
    core.sendNotification(WorldConst::CLEAN_SCREEN, WorldConst::GPU | WorldConst::CPU);
    EXPECT_THAT(steps, ElementsAre("remove B", "remove A", "remove Y"));
    EXPECT_EQ(shown(), "|");
}

TEST_F(CleanUp, ReleasesAScreensOwnLibrariesAndKeepsTheGlobalOnes) {
    // The two pictures differ in their domain, "c" for the screen's own and "g" for the global
    // one. That decides which of them is released with the screen.
    AssetTool::assetsMap["B"] = {
        {.path = "tendrel/textures/chat.png", .type = AssetsType::BMP, .parameters = "own", .domain = "c"},
        {.path = "tendrel/textures/launch.png", .type = AssetsType::BMP, .parameters = "global", .domain = "g"},
    };
    switchTo({screenEntry<GpuB>()});
    // Loading the pictures takes real time, so the test waits for the screen instead of advancing
    // the clock.
    ASSERT_TRUE(device.waitUntil([this] { return shown() == "B|X"; }));
    EXPECT_TRUE(Assets::store.contains("own"));

    switchTo({screenEntry<GpuA>()});
    EXPECT_FALSE(Assets::store.contains("own"));
    EXPECT_TRUE(Assets::store.contains("global"));
}

using Modules = SwitchingTest;

TEST_F(Modules, AreLoadedUnderTheLockBeforeTheirScreenIsShown) {
    // Of these two assets just the one of type "module" is asked for below; the picture is not
    // part of that request.
    AssetTool::assetsMap["game.B"] = {{.path = "game.lib", .type = "module"}, {.path = "game.png", .type = "bmp"}};
    QStringList addresses;
    core.listen(*this, CoreConst::LOAD_MODULES, [&](const QStringList& wanted) { addresses = wanted; });
    const ScreenBatch request{screenEntry({.mediatorClass = {"game.B"}})};

    core.sendNotification(CoreConst::SWITCH_MODULE, request);
    EXPECT_THAT(addresses, ElementsAre(HasText("/assets/sdcard/ovu/module/game.lib")));
    EXPECT_FALSE(takesInput());
    // A second switch is refused with an exception while the first still waits for its module.
    EXPECT_THROW(core.sendNotification(CoreConst::SWITCH_MODULE, request), Error);

    // The class has to exist before the completion is announced, because the waiting switch
    // creates its screen within that notification.
    defineClass("game.B", MediatorClass::of<GpuB>());
    core.sendNotification(CoreConst::LOAD_MODULES_COMPLETE);
    EXPECT_EQ(shown(), "B|X");
    EXPECT_TRUE(takesInput());
}

TEST_F(Modules, ThatLackTheScreenLeaveTheAppUsable) {
    EXPECT_THROW(switchTo({screenEntry({.mediatorClass = {"game.Missing"}})}), Error);
    // The exception must not leave the lock set, or no later switch could be used.
    EXPECT_TRUE(takesInput());
    switchTo({screenEntry<GpuB>()});
    EXPECT_EQ(shown(), "B|X");
}

TEST_F(Modules, MayBringALoadingAnimationThatEverySwitchReusesInFrontOfEverything) {
    // Notes each clip the factory makes, so its size tells whether an animation was reused. The
    // pointers do not own the clips; those go to the caller of the factory.
    std::vector<MovieClip*> made;
    defineClass(ShowStartupLoadingCommand::ANIMATION_CLASS, ShowStartupLoadingCommand::AnimationClass([&made] {
                    QImage frame(30, 20, QImage::Format_ARGB32_Premultiplied);
                    frame.fill(Qt::red);
                    auto clip = std::make_unique<MovieClip>(std::vector{Texture(frame), Texture(frame)});
                    made.push_back(clip.get());
                    return clip;
                }));
    // Two different scales reveal a mix-up of width and height: the frame of 30 by 20 becomes 45
    // by 15 pixels.
    Global::widthScale = 1.5;
    Global::heightScale = 0.75;
    switchTo({screenEntry<GpuB>()});
    ASSERT_EQ(made.size(), 1);
    // The switch is over, so the animation has left the stage, but it still exists for the next
    // use.
    EXPECT_FALSE(made[0]->isOnStage());

    // This sprite lies on top of the overlay until the animation is shown, which must then move in
    // front of it.
    stage().overlay().add<Sprite>();
    core.sendNotification(CoreConst::SHOW_STARTUP_LOADING);
    ASSERT_EQ(made.size(), 1);
    Sprite& front = stage().overlay();
    EXPECT_EQ(&front.childAt(front.numChildren() - 1), made[0]);
    // Placed and scaled in screen pixels, and measured here in points.
    const double pixels = stage().pixelsPerPoint();
    EXPECT_EQ(made[0]->stageBounds(), QRectF(QPointF(700, 220) / pixels, QSizeF(45, 15) / pixels));
}

} // namespace
} // namespace tendrel
