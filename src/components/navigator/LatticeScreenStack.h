#pragma once

#include "components/navigator/LatticeSwitcher.h"

#include <optional>
#include <vector>

namespace tendrel {

/// The in-desktop history, newest on top. It keeps classes and data, never screens.
class LatticeScreenStack {
public:
    void push(SwitchVO entry) { entries_.push_back(std::move(entry)); }
    /// Keeps each class once, at the place of its latest showing.
    void pushSingle(SwitchVO entry) {
        std::erase_if(entries_, [&](const SwitchVO& held) { return held.screen == entry.screen; });
        push(std::move(entry));
    }

    std::optional<SwitchVO> pop() {
        auto top = lastScreen();
        if (top)
            entries_.pop_back();
        return top;
    }
    void clear() { entries_.clear(); }

    int size() const { return static_cast<int>(entries_.size()); }
    std::optional<SwitchVO> lastScreen() const { return getVo(size() - 1); }
    std::optional<SwitchVO> lastTwoScreen() const { return getVo(size() - 2); }
    std::optional<SwitchVO> getVo(int index) const {
        return index >= 0 && index < size() ? std::optional(entries_[index]) : std::nullopt;
    }

private:
    std::vector<SwitchVO> entries_;
};

} // namespace tendrel
