#include "app/tabbar/BottomTab.h"

#include "app/state/MyTools.h"
#include "components/navigator/LatticeSwitcher.h"
#include "framework/assets/Assets.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

constexpr std::array TAB_TYPES{"home", "notify", "me"};
constexpr int UNMARKED_TAB = 1;

std::vector<Tab> makeTabs() {
    std::vector<Tab> tabs;
    for (const QString type : TAB_TYPES) {
        tabs.push_back({.icon = Assets::getTendrelTexture("bottom_" + type + "_up"),
                        .selectedIcon = Assets::getTendrelTexture("bottom_" + type + "_down"),
                        .previewsSelection = true});
    }
    return tabs;
}

} // namespace

BottomTab::BottomTab() {
    auto& strip = add<Quad>(MyTools::standWidth, HEIGHT, Palette::SURFACE);
    strip.setY(MyTools::standHeight - HEIGHT);
    strip.add<Quad>(strip.width(), 0.5, Palette::LINE);

    tabs_ = &strip.add<TabBar>(makeTabs(), "alphaTab");
    tabs_->setSize(strip.size());
    tabs_->changed.connect(*this, [this](int index) {
        if (isFollowing_)
            return;
        Facade::core().sendNotification(LatticeSwitcher::USE_SWITCH_ANIMATION, false);
        itemSelected.emit(TAB_TYPES[index]);
    });
    watchPressesAgain();

    for (int index = 0; index < std::ssize(TAB_TYPES); ++index) {
        auto& tip = strip.add<Image>(Assets::getTendrelTexture("notifyListTips"));
        tip.setPosition(106 * index - 8, 6);
        tip.setVisible(false);
        tip.setTouchable(false);
        tips_.push_back(&tip);
    }
}

void BottomTab::watchPressesAgain() {
    int tab = 0;
    for (DisplayObject* child : tabs_->childObjects()) {
        auto* button = dynamic_cast<Button*>(child);
        if (!button)
            continue;
        button->touched.connect(*this, [this, tab](const Touch& touch) {
            if (touch.phase == TouchPhase::Began)
                wasSelectedAtPress_ = tabs_->selectedIndex() == tab;
        });
        button->triggered.connect(*this, [this, type = QString(TAB_TYPES.at(tab))] {
            if (std::exchange(wasSelectedAtPress_, false))
                itemPressedAgain.emit(type);
        });
        ++tab;
    }
}

void BottomTab::follow(int index) {
    isFollowing_ = true;
    tabs_->setSelectedIndex(index);
    isFollowing_ = false;
}

void BottomTab::show(bool shown) {
    slide_.cancel();
    slide_ = tweenTo(*this, {.y = shown ? 0 : HEIGHT}, {.duration = 200ms});
}

void BottomTab::showTip(int index) {
    setTipVisible(index, index != UNMARKED_TAB);
}

void BottomTab::hideTip(int index) {
    setTipVisible(index, false);
}

void BottomTab::setTipVisible(int index, bool visible) {
    if (index >= 0 && index < std::ssize(tips_))
        tips_[index]->setVisible(visible);
}

} // namespace tendrel
