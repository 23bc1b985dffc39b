#pragma once

#include "components/extensions/FrontEnd.h"

namespace tendrel {

/// The brightness of the phone's screen.
class ScreenBrightness final : public SingleFrontEnd<ScreenBrightness, WhenInert::BuildAnew> {
public:
    static constexpr ExtensionName EXTENSION{"com.ovuOnline", "screenBrightness"};
    static constexpr auto SECOND_INSTANCE = "请不要实例化ScreenBrightness,情调用 ScreenBrightness.getInstance()";

    int getScreenBrightness() const { return integer("getScreenBrightness", {}, 0); }
    void setScreenBrightness(int value) const { call("setScreenBrightness", {value}); }
    void saveScreenBrightness(int value) const { call("saveScreenBrightness", {value}); }
};

} // namespace tendrel
