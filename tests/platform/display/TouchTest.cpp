/*
 * Checks which touches are held back because they may be the rest of a double tap aimed at what
 * was there before. Most tests tap, let something new settle or move under the finger, and tap
 * again at a chosen distance and time. The quads' handlers note their names, so the recorded lists
 * tell which touches got through. Times are on the test device's clock, which moves on only as the
 * tests advance it or send input.
 */
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Owned.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "platform/display/TouchRouter.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct Touches : Test, TestDevice {
    Touches() {
        // `old` covers 0 to 100 down the screen and `fresh` 200 to 300, so onOld and onFresh each
        // hit the middle of one quad.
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
    // Whether `fresh` is to hear this tap.
    bool acts;
};

// Each tap takes a frame between its press and its lift.
TEST_F(Touches, ThatFollowATapWhereItLiftedAreTheRestOfADoubleTapAndOthersActAtOnce) {
    // A tap exactly at the slop already counts as outside, just as one exactly at the end of the
    // time counts as too late.
    const QPointF slop(TouchRouter::DOUBLE_TAP_SLOP, 0);
    // This is 0.99 of the slop in a straight line, but its two parts add up to 1.4 times the slop,
    // so a test on their sum would wrongly put it outside.
    const QPointF diagonal = QPointF(1, 1) * TouchRouter::DOUBLE_TAP_SLOP / std::sqrt(2.0) * 0.99;
    // The two long offsets still land on `fresh`: (-150, 40) from (160, 250) is (10, 290), within
    // its 320 by 100 area.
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
        // The pause keeps a case's taps from being taken together with those of the case before.
        advance(1s);
        // A first tap on what was there brings what is now at the same place.
        press(onFresh);
        // Settling while the finger is down ends this touch without a tap, so `taps` stays empty
        // and shows the later tap alone.
        stage().letSettle(fresh);
        release();
        // The release lets one frame pass after the lift, which is taken off again here.
        const Duration firstLift = elapsed() - frameLength();
        // Waits out the rest of the time since the first lift. For the busy app that is 100ms +
        // 600ms = 700ms; the pointer then lags by 600ms, so the tap carries a time only 100ms
        // after the lift and is still held back.
        advance(later.after + later.lateBy - (elapsed() - firstLift));
        lagPointer(later.lateBy).tapAt(onFresh + later.offset).lagPointer({});
        EXPECT_EQ(taps, later.acts ? QStringList{"fresh"} : QStringList());
    }
}

struct FirstTap {
    const char* what;
    /// What the tapped object does when it is tapped, with another that lies away from the finger.
    std::function<void(Quad& tapped, Quad& aside)> does;
    // The names heard over both taps, in order.
    QStringList heard;
};

TEST_F(Touches, OfTheRestOfADoubleTapReachOnlyWhatTookItsFirstTouchWhileItIsStillThere) {
    const FirstTap cases[] = {
        {"stays where it was", {}, {"tapped", "tapped"}},
        {"slides another in over itself", [](Quad&, Quad& aside) { aside.setY(0); }, {"tapped"}},
        {"closes, and uncovers what lay beneath", [](Quad& tapped, Quad&) { tapped.dispose(); }, {"tapped"}},
        {"goes, and another row comes under the finger",
         [](Quad& tapped, Quad& aside) {
             tapped.setY(300);
             aside.setY(0);
         },
         {"tapped"}},
    };
    for (const FirstTap& first : cases) {
        SCOPED_TRACE(first.what);
        QStringList heard;
        std::vector<Owned<Quad>> quads;
        // All three start at the top of the screen, each above the one before, and cover `old`
        // too. Once `aside` is moved away, `tapped` is what a tap at onOld meets first.
        for (const char* name : {"beneath", "tapped", "aside"}) {
            Quad& quad = stage().gpuRoot().add<Quad>(320, 100, Qt::green);
            onTap(quad, TapRule::Inside, [&heard, name] { heard << name; });
            quads.emplace_back(quad);
        }
        Quad& tapped = *quads[1];
        Quad& aside = *quads[2];
        aside.setY(400);
        // This handler joins the one that notes the name and does not replace it, as "tapped" is
        // expected in the cases that have both.
        if (first.does)
            onTap(tapped, TapRule::Inside, [&] { first.does(tapped, aside); });
        advance(1s);
        tapAt(onOld);
        advance(100ms);
        tapAt(onOld);
        EXPECT_EQ(heard, first.heard);
    }
}

TEST_F(Touches, ThatFollowASwipeWhereItLiftedReachWhatIsThere) {
    // The drag ends where the tap follows at once. A swipe is no first tap, so nothing is held
    // back, and the drag itself must not be heard either.
    drag(onFresh, onOld);
    tapAt(onOld);
    EXPECT_THAT(taps, ElementsAre("old"));
}

TEST_F(Touches, ThatMakeATripleTapAreAllKeptFromWhatItsFirstBrought) {
    tapAt(onFresh);
    stage().letSettle(fresh);
    // The third tap comes at least 200ms after the first, and is still held back along with the
    // second.
    for (int tap = 0; tap < 2; ++tap) {
        advance(100ms);
        tapAt(onFresh);
    }
    EXPECT_THAT(taps, ElementsAre("fresh"));
}

TEST_F(Touches, ReachWhatWasThereBeforeTheTapsBeganEvenOnTheSpot) {
    // The quad has settled before the first tap here, so both taps were aimed at it and both
    // count.
    stage().letSettle(fresh);
    tapAt(onFresh);
    advance(100ms);
    tapAt(onFresh);
    EXPECT_THAT(taps, ElementsAre("fresh", "fresh"));
}

TEST_F(Touches, InProgressEndWithoutATapWhenSomethingAppears) {
    press(onOld);
    EXPECT_TRUE(oldLooksPressed);
    // The touch ends as soon as something appears, before the finger lifts, and the later release
    // must not turn it into a tap.
    stage().letSettle(fresh);
    EXPECT_FALSE(oldLooksPressed);
    release();
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Touches, ThatNothingMayTakeDoNotScrollAStockControlEither) {
    for (const bool appears : {false, true}) {
        SCOPED_TRACE(appears ? "a column that the tap brought" : "a column that acted on the tap");
        advance(1s);
        if (appears)
            tapAt(onFresh);
        // The column covers the place of `fresh` and lies above it. It is either created after the
        // tap, or there before and tapped itself, and then settles anew.
        Owned<ScrollContainer> column = stage().gpuRoot().add<ScrollContainer>();
        column->setPosition(0, 200);
        column->setSize(320, 100);
        column->content().add<Quad>(320, 1000, Qt::green);
        advanceFrames(2);
        if (!appears) {
            tapAt(onFresh);
            stage().letSettle(*column);
        }
        advance(100ms);
        drag(onFresh, onFresh - QPointF(0, 60));
        EXPECT_EQ(column->scrollPosition(), 0);

        // Once the double tap's time has passed, the same drag must scroll, which shows that the
        // first was held back by its timing and not by its place.
        advance(TouchRouter::DOUBLE_TAP_TIME);
        drag(onFresh, onFresh - QPointF(0, 60));
        EXPECT_GT(column->scrollPosition(), 20);
    }
}

} // namespace
} // namespace tendrel
