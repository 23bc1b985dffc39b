#pragma once

#include "framework/switching/SwitchScreenVO.h"

namespace tendrel {

/// The history of one layer, oldest entry first. An entry may be empty, and may stand in it twice.
class ScreenStack {
public:
    void push(ScreenEntry entry) { stack_.push_back(std::move(entry)); }
    void clear() { stack_.clear(); }

    ScreenEntry pop() {
        ScreenEntry top = lastScreen();
        if (!stack_.empty())
            stack_.pop_back();
        return top;
    }

    ScreenEntry lastScreen() const { return fromTop(1); }
    ScreenEntry lastTwoScreen() const { return fromTop(2); }
    std::size_t length() const { return stack_.size(); }

private:
    ScreenEntry fromTop(std::size_t place) const { return place <= length() ? stack_[length() - place] : nullptr; }

    std::vector<ScreenEntry> stack_;
};

} // namespace tendrel
