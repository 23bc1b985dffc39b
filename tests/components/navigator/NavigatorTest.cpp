#include "components/navigator/ScreenManagerMediator.h"
#include "platform/messaging/Facade.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

constexpr Topic<QString> ANSWER{"answer"};

QStringList events;

/// The screen "W" is ready only once it has heard "ready".
template <char LETTER>
struct LetterScreen final : AppBaseScreen {
    static constexpr char NAME[] = {LETTER, 0};

    LetterScreen() : AppBaseScreen(NAME) {
        on(ANSWER, [this](const QString& answer) {
            events << NAME + (" heard " + answer);
            if (answer == "ready")
                reportReady(answer);
        });
    }
    void prepare(const std::any& given) override {
        if (LETTER != 'W')
            AppBaseScreen::prepare(given);
    }
    void initialize() override { events << NAME + dataAs<QString>() + (prepareVo.has_value() ? " prepared" : ""); }
};

constexpr auto A = ScreenClass::of<LetterScreen<'A'>>();
constexpr auto B = ScreenClass::of<LetterScreen<'B'>>();
constexpr auto WAITING = ScreenClass::of<LetterScreen<'W'>>();

struct Navigator : Test, TestDevice {
    Facade& core = Facade::core();
    ScreenNavigator& navigator = stage().gpuRoot().add<ScreenNavigator>();

    Navigator() { core.registerMediator<ScreenManagerMediator>(navigator); }
    void open(const ScreenClass& screen, const QString& data = {}) {
        core.sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = &screen, .data = data});
        settle();
    }
};

TEST_F(Navigator, DropsSwitchesToTheShownClassAndWhileAScreenPrepares) {
    open(A, "1");
    open(A, "2");
    open(WAITING, "3");
    open(B);
    core.sendNotification(ANSWER, "row");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("A1", "A heard row", "W heard row", "W heard row"));

    core.removeMediator("A");
    core.sendNotification(ANSWER, "ready");
    open(A, "4");
    EXPECT_THAT(events, ElementsAre("W heard ready", "W3 prepared", "A4"));
    EXPECT_FALSE(core.hasMediator("W"));
    EXPECT_EQ(navigator.numChildren(), 1);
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
    EXPECT_THAT(events, ElementsAre("W heard ready", "W prepared"));
}

} // namespace
} // namespace tendrel
