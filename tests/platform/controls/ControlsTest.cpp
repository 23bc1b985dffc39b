/*
 * Tests buttons, tab bars, alerts, text fields and drawers through simulated touches, keys and
 * input method events. The fixture is itself the device, so the tests call tap, type and advance
 * directly, and many calls chain because they return the device. Listeners append words to events,
 * whose exact order and number the tests then compare, so an extra report fails as surely as a
 * missing one.
 */
#include "platform/controls/Alert.h"
#include "platform/controls/Drawers.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/display/TouchRouter.h"
#include "support/TestDevice.h"

#include <QGuiApplication>

namespace tendrel {
namespace {

struct Controls : Test, TestDevice {
    // The device is a base class and thus built before this member asks for the stage.
    Sprite& root = stage().gpuRoot();
    QStringList events;
};

TEST_F(Controls, LetAButtonDisposeItselfInsideItsOwnTap) {
    auto& button = root.add<Button>("确认");
    // The button goes away while its own signal is still being delivered, so the control must not
    // rely on itself after the listener returns.
    button.triggered.connect(root, [&] { button.dispose(); });

    button.setDisabled(true);
    EXPECT_TRUE(tap("确认").shows("确认"));
    button.setDisabled(false);
    EXPECT_FALSE(tap("确认").shows("确认"));
}

TEST_F(Controls, LetAButtonActOnceOnADoubleTap) {
    auto& button = root.add<Button>("确认");
    button.triggered.connect(root, [&] { events << "triggered"; });
    const QPointF middle = button.stageBounds().center();
    tapAt(middle);
    // The second tap falls within the time of a double tap and is swallowed. Once DOUBLE_TAP_TIME
    // has passed, a tap at the same place counts again.
    advance(120ms);
    tapAt(middle);
    EXPECT_THAT(events, ElementsAre("triggered"));
    advance(TouchRouter::DOUBLE_TAP_TIME);
    tapAt(middle);
    EXPECT_THAT(events, ElementsAre("triggered", "triggered"));
}

TEST_F(Controls, ReportOnlyAChangeOfTab) {
    auto& bar = root.add<TabBar>(std::vector<Tab>{{"一"}, {"二"}, {"三"}});
    bar.changed.connect(bar, [&](int index) { events << QString::number(index); });
    // The first tab is selected from the start, so tapping it reports nothing, and neither does
    // the second tap on the third.
    tap("一").tap("三").tap("三");
    // With three tabs, 7 is out of range and goes unreported. A valid index set by code is
    // reported like a tap.
    bar.setSelectedIndex(7);
    bar.setSelectedIndex(1);
    EXPECT_THAT(events, ElementsAre("2", "1"));
}

TEST_F(Controls, KeepTouchesFromWhatLiesUnderAnAlert) {
    root.add<Button>("下面").triggered.connect(root, [&] { events << "below"; });
    Alert::show("是否删除？", "提醒", {{"取消"}, {"确定", [&] { events << "confirmed"; }}});
    // The first tap aims at the covered button and neither reaches it nor closes the alert. After
    // the confirmation the same tap gets through.
    tap("下面").tap("确定").tap("下面");
    EXPECT_THAT(events, ElementsAre("confirmed", "below"));

    Alert::show("没有按钮");
    // An alert without buttons closes on a tap elsewhere, as it offers no other place to tap.
    EXPECT_FALSE(tap("下面").shows("没有按钮"));
}

TEST_F(Controls, LimitRestrictAndMaskWhatIsTyped) {
    const struct {
        TextInputOptions options;
        QString typed;
        QString text;
        QString shown;
    } cases[] = {
        {{.maxChars = 4}, "a1你好b2", "a1你好", "a1你好"},
        {{.takes = Takes::Digits}, "a1你好b2", "12", "12"},
        {{.takes = Takes::LettersAndDigits, .masked = true}, "a1你好b2", "a1b2", "••••"},
        // What the wire's encoding cannot carry would reach the server as "?".
        {{}, "问😀𠀀题✓", "问题", "问题"},
        {{.takes = Takes::LettersAndDigits}, "a😀b", "ab", "ab"},
    };
    for (const auto& each : cases) {
        auto& input = root.add<TextInput>(each.options);
        input.setPrompt("请输入");
        type("请输入", each.typed);
        EXPECT_EQ(input.text(), each.text);
        EXPECT_THAT(texts(), Contains(each.shown));
        // A tap beside the field must end the editing.
        EXPECT_FALSE(tapAt({300, 300}).the<TextInput>().isEditing());
        // The next case finds its field by the same prompt, and by type as the sole TextInput, so
        // this one has to go first.
        input.dispose();
    }
}

TEST_F(Controls, HideThePromptWhileAnInputMethodComposes) {
    auto& input = root.add<TextInput>(TextInputOptions{.prompt = "请提问"});
    tap("请提问");
    // The event carries "ni" as text still being composed, not as committed text. It hides the
    // prompt but must not stay in the field: what is typed next takes its place.
    QInputMethodEvent composing("ni", {});
    QGuiApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    EXPECT_THAT(texts(), ElementsAre("ni"));
    type("你");
    EXPECT_EQ(input.text(), "你");
}

TEST_F(Controls, CloseADrawerOnATouchBesideIt) {
    auto& drawers = root.add<Drawers>();
    drawers.setDrawer<Button>(Drawers::Side::Right, "抽屉").setWidth(200);
    drawers.closed.connect(root, [&] { events << "closed"; });
    drawers.open(Drawers::Side::Right);
    advance(1s);
    // The drawer is 200 wide and starts at 120, so it ends at the right edge of a stage 320 wide.
    // The tap at x = 50 below therefore lands beside it.
    EXPECT_EQ(the("抽屉").stageBounds().left(), 120);

    tapAt({50, 200}).advance(1s);
    EXPECT_FALSE(shows("抽屉"));
    EXPECT_THAT(events, ElementsAre("closed"));
}

} // namespace
} // namespace tendrel
