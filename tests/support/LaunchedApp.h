#pragma once

#include "app/startup/Tendrel.h"
#include "framework/switching/AppLayoutUtils.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "shared/state/Global.h"
#include "support/NotificationWatch.h"
#include "support/TestDevice.h"

namespace tendrel {

/// The app on its first screen, with no server behind it.
struct LaunchedApp : Test, NotificationWatch {
    LaunchedApp() {
        EXPECT_TRUE(device.waitUntil([] { return Global::isFirstSwitch; }));
        device.advanceFrames(2);
    }

    /// Whether the screens take touches, once a pending release has had its frame.
    bool takesInput() {
        device.advanceFrames(2);
        return AppLayoutUtils::gpuLayer().isTouchable() && AppLayoutUtils::cpuLayer().isTouchable();
    }

    TestDevice device;
    Tendrel& app = Tendrel::launch();
    Facade& core = Facade::core();
};

} // namespace tendrel
