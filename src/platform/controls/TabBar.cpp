/*
 * Lays tabs side by side and keeps one of them selected. A tap and a call from code both go
 * through setSelectedIndex, which moves the selection between the two buttons and then emits
 * changed. A button's place in buttons_ is its tab's index throughout.
 */
#include "platform/controls/TabBar.h"

#include "platform/display/Stage.h"

namespace tendrel {
namespace {

class TabButton final : public ToggleButton {
public:
    TabButton(const Tab& tab, const QString& style) : ToggleButton(tab.label, style) {
        setIcon(tab.icon);
        setSelectedIcon(tab.selectedIcon);
        if (tab.previewsSelection)
            pressedIcon_ = tab.selectedIcon;
    }

private:
    Texture icon() const override { return isPressed() && pressedIcon_ ? pressedIcon_ : ToggleButton::icon(); }

    Texture pressedIcon_;
};

} // namespace

TabBar::TabBar(const std::vector<Tab>& tabs, const QString& style) {
    for (const Tab& tab : tabs) {
        auto& button = add<TabButton>(tab, style);
        // True for the first button alone, which matches the initial selected_ of 0.
        button.setSelected(buttons_.empty());
        button.triggered.connect(*this, [this, index = int(buttons_.size())] { setSelectedIndex(index); });
        buttons_.push_back(&button);
    }
    setImplicitSize(Stage::WIDTH, Theme::current().button(style).height);
}

void TabBar::setSelectedIndex(int index) {
    if (index == selected_ || index < 0 || index >= std::ssize(buttons_))
        return;
    buttons_[std::exchange(selected_, index)]->setSelected(false);
    buttons_[index]->setSelected(true);
    changed.emit(index);
}

void TabBar::draw() {
    // Neighbours share a rounded edge, so no gap or overlap appears: three tabs in a width of 100
    // start at 0, 33 and 67 and are 33, 34 and 33 wide.
    const auto edge = [this](std::size_t index) { return std::round(width() * index / buttons_.size()); };
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setX(edge(i));
        buttons_[i]->setSize(edge(i + 1) - edge(i), height());
    }
}

} // namespace tendrel
