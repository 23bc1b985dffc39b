#pragma once

#include "platform/controls/Theme.h"

namespace tendrel {

/// The controls' theme, with the app's own named styles.
class MyTheme final : public Theme {
public:
    /// A tab small enough for a row of them above a chart.
    static constexpr auto MINI_TAB = "miniTab";
    /// A tab without a background.
    static constexpr auto ALPHA_TAB = "alphaTab";
    static constexpr auto LIST_LABEL = "listLabel";
    /// A button without a background.
    static constexpr auto ALPHA_BTN = "alphaBtn";

    MyTheme();
};

} // namespace tendrel
