#pragma once

#include "platform/controls/Button.h"

namespace tendrel {

struct Tab {
    QString label;
    Texture icon;
    Texture selectedIcon;
    /// Also shows the selected icon while the finger is on the tab.
    bool previewsSelection = false;
};

/// A row of tabs of equal width, of which one is selected: at first the first.
class TabBar : public Control {
public:
    explicit TabBar(const std::vector<Tab>& tabs, const QString& style = Theme::TAB);

    int selectedIndex() const { return selected_; }
    /// An index that no tab has is ignored.
    void setSelectedIndex(int index);

    /// The selection has changed, by a tap or by code.
    Signal<int> changed;

protected:
    void draw() override;

private:
    std::vector<ToggleButton*> buttons_;
    int selected_ = 0;
};

} // namespace tendrel
