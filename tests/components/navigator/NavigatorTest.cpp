#include "components/navigator/ScreenManagerMediator.h"
#include "platform/controls/Button.h"
#include "platform/messaging/Facade.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

constexpr Topic<QString> ANSWER{"answer"};
constexpr Topic<> AGAIN{"again"};

QStringList events;

/// The screens "V" and "W" are ready only once they have heard "ready". The others report ready again on "again".
template <char LETTER>
struct LetterScreen final : AppBaseScreen {
    static constexpr char NAME[] = {LETTER, 0};
    static constexpr bool WAITS = LETTER == 'V' || LETTER == 'W';

    LetterScreen() : AppBaseScreen(NAME) {
        on(ANSWER, [this](const QString& answer) {
            events << NAME + (" heard " + answer);
            if (answer == "ready")
                reportReady(answer);
        });
        if (!WAITS)
            on(AGAIN, [this] { reportReady(QString("stale")); });
    }
    void prepare(const std::any& given) override {
        if (!WAITS)
            AppBaseScreen::prepare(given);
    }
    void initialize() override {
        const auto* prepared = std::any_cast<QString>(&prepareVo);
        events << NAME + dataAs<QString>() + (prepared ? " prepared " + *prepared : "");
    }
    void onDispose() override {
        if (!isInitialized())
            events << NAME + QString(" given up");
        AppBaseScreen::onDispose();
    }
};

constexpr auto A = ScreenClass::of<LetterScreen<'A'>>();
constexpr auto B = ScreenClass::of<LetterScreen<'B'>>();
constexpr auto WAITING = ScreenClass::of<LetterScreen<'W'>>();
constexpr auto ALSO_WAITING = ScreenClass::of<LetterScreen<'V'>>();

/// Asks for B as it is built, as a screen might that thinks itself not needed.
struct HastyScreen final : AppBaseScreen {
    static constexpr auto NAME = "Hasty";
    HastyScreen() : AppBaseScreen(NAME) {}
    void initialize() override {
        switchTo(B);
        events << NAME;
    }
};

/// Its button goes back to B.
struct BackButtonScreen final : AppBaseScreen {
    static constexpr auto NAME = "WithBackButton";
    BackButtonScreen() : AppBaseScreen(NAME) {}
    void initialize() override {
        add<Button>("back").triggered.connect(*this, [this] { stepBack([this] { switchTo(B); }); });
    }
};

constexpr auto HASTY = ScreenClass::of<HastyScreen>();
constexpr auto WITH_BACK_BUTTON = ScreenClass::of<BackButtonScreen>();

struct Navigator : Test, TestDevice {
    Facade& core = Facade::core();
    ScreenNavigator& navigator = stage().gpuRoot().add<ScreenNavigator>();

    Navigator() { core.registerMediator<ScreenManagerMediator>(navigator); }
    void open(const ScreenClass& screen, const QString& data = {}) {
        core.sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = &screen, .data = data});
        settle();
    }
    QString shown() const { return dynamic_cast<AppBaseScreen&>(*navigator.activeScreen()).mediatorName(); }
};

TEST_F(Navigator, DropsSwitchesToTheShownClass) {
    open(A, "1");
    open(A, "2");
    core.sendNotification(ANSWER, "row");
    EXPECT_THAT(events, ElementsAre("A1", "A heard row"));
}

TEST_F(Navigator, GivesUpAWaitingScreenForTheSwitchAskedForMeanwhile) {
    open(A, "1");
    open(WAITING, "2");
    core.sendNotification(ANSWER, "row");
    open(B, "3");
    EXPECT_EQ(shown(), "B");
    EXPECT_FALSE(core.hasMediator("W"));

    core.sendNotification(ANSWER, "ready");
    EXPECT_THAT(events,
                ElementsAre("A1", "A heard row", "W heard row", "W heard row", "W given up", "B3", "B heard ready"));
    EXPECT_EQ(navigator.numChildren(), 1);
}

TEST_F(Navigator, GivesUpAWaitingScreenForAnotherOfItsClassOrForTheScreenOnShow) {
    open(A);
    open(WAITING, "1");
    open(WAITING, "2");
    core.sendNotification(ANSWER, "ready");
    open(ALSO_WAITING);
    open(A);
    core.sendNotification(ANSWER, "ready");
    EXPECT_THAT(events, ElementsAre("A", "W given up", "A heard ready", "W heard ready", "W2 prepared ready",
                                    "V given up", "A", "A heard ready"));
    EXPECT_EQ(shown(), "A");
}

TEST_F(Navigator, TakesTheBackKeyToGiveUpAWaitingScreenAndLeavesThePersonWhereTheyAre) {
    QStringList keysSeen;
    Scope listening;
    open(A);
    runtime().keyDown.connect(listening, [&](const KeyEvent& key) { keysSeen << QString::number(key.code); });
    open(WAITING);
    back();
    EXPECT_EQ(shown(), "A");
    EXPECT_FALSE(core.hasMediator("W"));

    // With nothing to give up, the key goes on to the screen on show.
    back();
    EXPECT_THAT(keysSeen, ElementsAre("0", QString::number(KeyEvent::BACK)));
    core.sendNotification(ANSWER, "ready");
    EXPECT_EQ(shown(), "A");
}

TEST_F(Navigator, RefusesASwitchThatAScreenAsksForWhileItIsBeingShown) {
    open(A);
    open(HASTY);
    EXPECT_EQ(shown(), "Hasty");
    EXPECT_FALSE(core.hasMediator("B"));
    EXPECT_THAT(events, ElementsAre("A", "Hasty"));
}

TEST_F(Navigator, GivesUpAWaitingScreenOnTheBackButtonWithoutAlsoSteppingBack) {
    open(WITH_BACK_BUTTON);
    open(WAITING);
    tap("back");
    EXPECT_EQ(shown(), "WithBackButton");
    EXPECT_FALSE(core.hasMediator("W"));

    // With nothing to give up, the button goes back.
    tap("back");
    EXPECT_EQ(shown(), "B");
    EXPECT_THAT(events, ElementsAre("W given up", "B"));
}

TEST_F(Navigator, ShowsAWaitingScreenOnlyOnItsOwnReport) {
    open(A);
    open(WAITING);
    // The screen on show reports ready again, as a given-up one might.
    core.sendNotification(AGAIN);
    EXPECT_FALSE(navigator.activeScreen() && shown() == "W");
    core.sendNotification(ANSWER, "ready");
    EXPECT_THAT(events, ElementsAre("A", "A heard ready", "W heard ready", "W prepared ready"));
}

TEST_F(Navigator, StepsBackThroughEachClassOnceWithItsLatestData) {
    open(A, "1");
    open(B, "2");
    open(A, "3");
    for (int steps = 0; steps < 3; ++steps)
        core.sendNotification(LatticeSwitcher::POP_SCREEN);
    EXPECT_THAT(events, ElementsAre("A1", "B2", "A3", "B2"));
}

TEST_F(Navigator, DisposesAScreenThatIsStillPendingWhenItGoes) {
    open(WAITING);
    core.removeMediator(ScreenManagerMediator::NAME);
    core.registerMediator<ScreenManagerMediator>(navigator);
    open(WAITING);
    core.sendNotification(ANSWER, "ready");
    EXPECT_THAT(events, ElementsAre("W given up", "W heard ready", "W prepared ready"));
}

} // namespace
} // namespace tendrel
