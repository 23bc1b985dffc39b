/*
 * Checks that one press of the back key deals only with what stands in front of a screen, and that
 * the screen itself is left by the next press. A single test body runs over a table of cases, each
 * of which brings its own obstacle up, tells whether it is still there and names the screens
 * expected after either press.
 */
#include "app/state/MyTools.h"
#include "platform/controls/Drawers.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TextInput.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

/// Something that stands in front of a screen, and where one press of the back key and then another leave a parent.
struct InFront {
    // Also names the test instance. GoogleTest allows no spaces there, so they become underscores,
    // and no two cases may share a name.
    const char* what;
    // Has to return with the obstacle already up, because the test checks for it at once.
    std::function<void(Parent&)> bringUp;
    std::function<bool(Parent&)> isUp;
    /// An alert whose every button acts waits for the parent to choose.
    bool staysUp;
    const char* screen;
    // The same as the screen before if the obstacle stays up and takes the second press too, as
    // the fatal error does.
    const char* screenThen;
};

struct BackKeyInFront : AppTest, WithParamInterface<InFront> {};

TEST_P(BackKeyInFront, StepsBackFromItAloneAndOnlyThenFromTheScreen) {
    const InFront& front = GetParam();
    front.bringUp(parent);
    ASSERT_TRUE(front.isUp(parent));
    // The second lets closing animations finish before the obstacle is looked for.
    parent.back().advance(1s);
    EXPECT_EQ(front.isUp(parent), front.staysUp);
    EXPECT_EQ(parent.screen(), front.screen);
    // Stepping back from the leave question must not count as a yes.
    EXPECT_THAT(server.requests(TendrelCmdStr::USR_ASK4_BREAK), IsEmpty());

    parent.back().advance(1s);
    EXPECT_EQ(parent.screen(), front.screenThen);
    EXPECT_FALSE(parent.exited);
}

INSTANTIATE_TEST_SUITE_P(
    Fronts, BackKeyInFront,
    Values(InFront{"leave question",
                   [](Parent& parent) {
                       parent.signIn(School::SUPER_USER_PHONE);
                       // The super user gets to a child's screens by its number, which is why the
                       // second press leads back to SuperUserScreen.
                       parent.tap(*parent.findAll<TextInput>().front()).type("1002").tap("今天任务情况").advance(2s);
                       parent.drag({20, 300}, {300, 300}).tap("请假").tap("确认");
                   },
                   [](Parent& parent) { return parent.shows("2025-04-16请假吗?"); }, false, "AskForLeaveScreen",
                   "SuperUserScreen"},
           InFront{"days to choose from",
                   [](Parent& parent) {
                       parent.signIn().open(Screens::ASK_FOR_LEAVE).tap(*parent.findAll<PickerList>().front());
                       parent.advance(1s);
                   },
                   [](Parent& parent) { return parent.shows("2025-04-17"); }, false, "AskForLeaveScreen",
                   "AskForLeaveListScreen"},
           InFront{"text of a recording",
                   [](Parent& parent) {
                       parent.signIn().open(Screens::ORAL_LIST).tapAt({160, 70}).advance(1s);
                   },
                   [](Parent&) { return MyTools::drawers->openSide().has_value(); }, false, "OralListScreen",
                   "MainMenuScreen"},
           InFront{"fatal error",
                   [](Parent& parent) {
                       parent.signIn().open(Screens::MODIFY_PAD_PSW).guard([] { throw Error("坏了"); });
                       // The error is expected here, so it is taken off the parent's record.
                       parent.takeUncaughtErrors();
                   },
                   [](Parent& parent) { return parent.shows("系统出错"); }, true, "ModifyPadPswScreen",
                   "ModifyPadPswScreen"}),
    [](const auto& info) { return QString(info.param.what).replace(' ', '_').toStdString(); });

} // namespace
} // namespace tendrel
