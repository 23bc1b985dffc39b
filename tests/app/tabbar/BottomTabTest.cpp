#include "app/tabbar/BottomTab.h"

#include "platform/display/Image.h"
#include "support/AppAtlas.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct BottomBar : Test, TestDevice, Owner {
    BottomBar() {
        loadAppAtlas();
        bar = &stage().gpuRoot().add<BottomTab>();
    }

    BottomTab* bar = nullptr;
};

TEST_F(BottomBar, ReportsAChangeOfSelectionApartFromAPressOfTheSelectedTab) {
    QStringList reported;
    bar->itemSelected.connect(*this, [&](const QString& type) { reported.append(type); });
    bar->itemPressedAgain.connect(*this, [&](const QString& type) { reported.append("again " + type); });

    tap("bottom_home_down").tap("bottom_me_up").tap("bottom_me_down");
    bar->selectIndex(BottomTab::HOME_TAB);
    // Following the screen on show is no press.
    bar->follow(1);
    EXPECT_TRUE(shows("bottom_notify_down"));
    tap("bottom_notify_down");
    EXPECT_THAT(reported, ElementsAre("again home", "me", "again me", "home", "again notify"));
}

TEST_F(BottomBar, ShowsNoDotOnItsMiddleTabNorBeyondItsTabs) {
    for (const int index : {-1, 1, 5})
        bar->showTip(index);
    EXPECT_FALSE(shows("notifyListTips"));

    bar->showTip(BottomTab::NOTICE_TIP);
    bar->hideTip(5);
    EXPECT_TRUE(shows("notifyListTips"));
    bar->hideTip(BottomTab::NOTICE_TIP);
    EXPECT_FALSE(shows("notifyListTips"));
}

TEST_F(BottomBar, EndsWhereItWasLastSent) {
    bar->show(false);
    advance(100ms);
    bar->show(true);
    advance(250ms);
    EXPECT_EQ(bar->y(), 0);

    bar->show(false);
    advance(250ms);
    EXPECT_FALSE(shows("bottom_me_up"));
}

} // namespace
} // namespace tendrel
