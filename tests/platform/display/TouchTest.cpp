#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "platform/display/TouchRouter.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct Touches : Test, TestDevice {
    Touches() {
        fresh.setPosition(0, 200);
        onTap(
            old, TapRule::Inside, [this] { taps << "old"; }, [this](bool down) { oldLooksPressed = down; });
        onTap(fresh, TapRule::Inside, [this] { taps << "fresh"; });
        advanceFrames(2);
    }

    Quad& old = stage().gpuRoot().add<Quad>(320, 100, Qt::red);
    Quad& fresh = stage().gpuRoot().add<Quad>(320, 100, Qt::blue);
    const QPointF onOld{160, 50};
    const QPointF onFresh{160, 250};
    QStringList taps;
    bool oldLooksPressed = false;
};

TEST_F(Touches, ReachWhatHasJustAppearedOnlyOnceItHasSettled) {
    stage().letSettle(fresh);
    tapAt(onFresh).tapAt(onOld);
    // Each tap takes two frames: this one comes down two frames before the end.
    advance(TouchRouter::SETTLE_TIME - 6 * frameLength());
    tapAt(onFresh);
    EXPECT_THAT(taps, ElementsAre("old"));

    tapAt(onFresh);
    EXPECT_THAT(taps, ElementsAre("old", "fresh"));
}

TEST_F(Touches, InProgressEndWithoutATapWhenSomethingAppears) {
    press(onOld);
    EXPECT_TRUE(oldLooksPressed);
    stage().letSettle(fresh);
    EXPECT_FALSE(oldLooksPressed);
    release();
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Touches, ThatNothingMayTakeDoNotScrollAStockControlEither) {
    auto& column = stage().gpuRoot().add<ScrollContainer>();
    column.setPosition(0, 200);
    column.setSize(320, 100);
    column.content().add<Quad>(320, 1000, Qt::green);
    advanceFrames(2);
    stage().letSettle(column);
    drag(onFresh, onFresh - QPointF(0, 60));
    EXPECT_EQ(column.scrollPosition(), 0);

    advance(TouchRouter::SETTLE_TIME);
    drag(onFresh, onFresh - QPointF(0, 60));
    EXPECT_GT(column.scrollPosition(), 20);
}

} // namespace
} // namespace tendrel
