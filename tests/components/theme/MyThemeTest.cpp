#include "components/theme/MyTheme.h"

#include "platform/controls/Button.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct AppTheme : Test, TestDevice {
    AppTheme() { Theme::install(MyTheme()); }
    Sprite& root = stage().gpuRoot();
};

TEST_F(AppTheme, KeepsATabWithoutALabelWideEnoughToTap) {
    EXPECT_EQ(root.add<ToggleButton>("", MyTheme::ALPHA_TAB).width(), Theme::CONTROL_SIZE);
    EXPECT_GT(root.add<ToggleButton>("很长的标签", MyTheme::ALPHA_TAB).width(), Theme::CONTROL_SIZE);
}

TEST_F(AppTheme, ShowsWhichMiniTabIsSelectedWhileItIsDisabled) {
    auto& tab = root.add<ToggleButton>("一周", MyTheme::MINI_TAB);
    tab.setDisabled(true);
    advanceFrames(1);
    const QColor unselected = colorAt({2, 9});

    tab.setSelected(true);
    advanceFrames(1);
    EXPECT_NE(colorAt({2, 9}), unselected);
}

TEST_F(AppTheme, GivesADisabledLabelItsOwnColourBack) {
    auto& label = root.add<Label>("名字", Theme::current().label(MyTheme::LIST_LABEL));
    const QColor own = label.format().color;
    label.setDisabled(true);
    label.setDisabled(true);
    EXPECT_NE(label.format().color, own);

    label.setDisabled(false);
    EXPECT_EQ(label.format().color, own);
}

} // namespace
} // namespace tendrel
