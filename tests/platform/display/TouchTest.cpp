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

struct LaterTap {
    const char* what;
    /// From where the first tap lifted.
    QPointF offset;
    /// From when it lifted, by the pointer events' clock.
    Duration after;
    /// By how much later the app took it, having been busy.
    Duration lateBy;
    bool acts;
};

// Each tap takes a frame between its press and its lift.
TEST_F(Touches, ThatFollowATapWhereItLiftedAreTheRestOfADoubleTapAndOthersActAtOnce) {
    const QPointF slop(TouchRouter::DOUBLE_TAP_SLOP, 0);
    const QPointF diagonal = QPointF(1, 1) * TouchRouter::DOUBLE_TAP_SLOP / std::sqrt(2.0) * 0.99;
    const LaterTap cases[] = {
        {"on the spot, at once", {}, 100ms, {}, false},
        {"on the spot, just inside the time", {}, TouchRouter::DOUBLE_TAP_TIME - 1ms, {}, false},
        {"on the spot, once the time is over", {}, TouchRouter::DOUBLE_TAP_TIME, {}, true},
        {"just inside the slop, askew", diagonal, 100ms, {}, false},
        {"just outside the slop", slop, 100ms, {}, true},
        {"a row away, at once", {0, 44}, 20ms, {}, true},
        {"far away, at once", {-150, 40}, 50ms, {}, true},
        {"on the spot, taken late by a busy app", {}, 100ms, 600ms, false},
    };
    for (const LaterTap& later : cases) {
        SCOPED_TRACE(later.what);
        taps.clear();
        advance(1s);
        // A first tap on what was there brings what is now at the same place.
        press(onFresh);
        stage().letSettle(fresh);
        release();
        const Duration firstLift = elapsed() - frameLength();
        advance(later.after + later.lateBy - (elapsed() - firstLift));
        lagPointer(later.lateBy).tapAt(onFresh + later.offset).lagPointer({});
        EXPECT_EQ(taps, later.acts ? QStringList{"fresh"} : QStringList());
    }
}

TEST_F(Touches, ThatMakeATripleTapAreAllKeptFromWhatItsFirstBrought) {
    tapAt(onFresh);
    stage().letSettle(fresh);
    for (int tap = 0; tap < 2; ++tap) {
        advance(100ms);
        tapAt(onFresh);
    }
    EXPECT_THAT(taps, ElementsAre("fresh"));
}

TEST_F(Touches, ReachWhatWasThereBeforeTheTapsBeganEvenOnTheSpot) {
    stage().letSettle(fresh);
    tapAt(onFresh);
    advance(100ms);
    tapAt(onFresh);
    EXPECT_THAT(taps, ElementsAre("fresh", "fresh"));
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
    tapAt(onFresh);
    stage().letSettle(column);
    advance(100ms);
    drag(onFresh, onFresh - QPointF(0, 60));
    EXPECT_EQ(column.scrollPosition(), 0);

    advance(TouchRouter::DOUBLE_TAP_TIME);
    drag(onFresh, onFresh - QPointF(0, 60));
    EXPECT_GT(column.scrollPosition(), 20);
}

} // namespace
} // namespace tendrel
