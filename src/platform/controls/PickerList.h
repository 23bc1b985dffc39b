#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/PopUp.h"
#include "platform/display/Owned.h"

namespace tendrel {

/// Shows one of some choices, at first the first; a tap offers them all on a sheet. It is as wide as the widest needs.
class PickerList final : public Button {
public:
    explicit PickerList(QStringList choices);

    int selectedIndex() const { return selected_; }
    /// It raises nothing. An index that no choice has is ignored.
    void setSelectedIndex(int index);

    /// Another choice was tapped.
    Signal<int> changed;

private:
    class Sheet;

    void onDispose() override { sheet_.reset(); }
    void draw() override;
    void choose(int index);

    QStringList choices_;
    int selected_ = 0;
    Shape* arrow_ = &add<Shape>();
    Owned<PopUp> sheet_;
};

} // namespace tendrel
