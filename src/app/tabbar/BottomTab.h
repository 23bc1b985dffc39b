#pragma once

#include "platform/controls/TabBar.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// The strip at the bottom of the desktop, with the tabs "home", "notify" and "me" and a dot for each.
class BottomTab final : public Sprite {
public:
    static constexpr double HEIGHT = 40;
    static constexpr int HOME_TAB = 0;
    /// The dot for notices not yet read.
    static constexpr int NOTICE_TIP = 2;

    BottomTab();

    /// Slides the bar in or out.
    void show(bool shown);
    /// A change of selection acts like a press.
    void selectIndex(int index) { tabs_->setSelectedIndex(index); }
    /// Selects the tab of the screen on show, as no press.
    void follow(int index);
    /// The middle tab never shows its dot.
    void showTip(int index);
    void hideTip(int index);

    /// The type of the newly selected tab.
    Signal<const QString&> itemSelected;
    /// The type of the selected tab, pressed again.
    Signal<const QString&> itemPressedAgain;

private:
    void watchPressesAgain();
    void setTipVisible(int index, bool visible);

    TabBar* tabs_ = nullptr;
    std::vector<Image*> tips_;
    Subscription slide_;
    bool isFollowing_ = false;
    /// Whether the finger came down on the selected tab.
    bool wasSelectedAtPress_ = false;
};

} // namespace tendrel
