#include "shared/state/Global.h"

#include "shared/state/TimeProxy.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

TEST(LogicalClock, RunsOnWhenTheDeviceDateIsChanged) {
    TestRuntime device;
    const auto start = Global::nowDate();
    device.startTime = device.startTime.addDays(-3);
    device.advance(90s);
    EXPECT_EQ(Global::nowDate(), start.addSecs(90));

    Global::appRootVo.quorviaRoot = "Root";
    EXPECT_EQ(Global::nowDate(), device.now());
}

TEST(LogicalClock, RunsOnFromTheServersTime) {
    TestRuntime device;
    device.advance(1min);
    TimeProxy().setTimeByMS(1'700'000'000'900);
    device.advance(100ms);
    EXPECT_EQ(Global::nowSec, 1'700'000'000);
    EXPECT_EQ(Global::nowDate().toMSecsSinceEpoch(), 1'700'000'001'000);
}

} // namespace
} // namespace tendrel
