/*
 * Sends touch events to the test window and checks how taps and scrolling answer them. The fixture
 * puts a tall tappable quad in a scroll container; Fingers builds the events, and the tap handlers
 * record the count of taps and the pressed look that the tests read.
 */
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "support/TestDevice.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtGui/qtestsupport_gui.h>

namespace tendrel {
namespace {

/// Touch events as a phone's window system delivers them. The test device itself uses the mouse.
class Fingers : public QTest::QTouchEventSequence {
public:
    // With false as the last argument the sequence sends nothing by itself, so each step needs its
    // own commit().
    Fingers() : QTouchEventSequence(&stage().window(), QTest::createTouchDevice(), false) {
        device->setParent(qGuiApp);
    }

    static QPoint at(QPointF place) { return stage().gpuRoot().mapToScene(place).toPoint(); }

    /// What Qt does when the system takes a gesture for itself: it announces that, and then lets go.
    void cancel(int finger, QPoint place) {
        QTouchEvent event(QEvent::TouchCancel, device);
        QGuiApplication::sendEvent(targetWindow, &event);
        release(finger, place).commit();
    }
};

struct TouchScreen : Test, TestDevice {
    TouchScreen() {
        column.setSize(320, 400);
        onTap(
            column.content().add<Quad>(320, 1000, Qt::red), TapRule::Steady, [this] { ++taps; },
            [this](bool down) { looksPressed = down; });
        advanceFrames(2);
    }

    // Members are initialised in this order after the TestDevice base, so the stage is there for
    // them and the column is ready for the constructor's body.
    ScrollContainer& column = stage().gpuRoot().add<ScrollContainer>();
    Fingers fingers;
    const QPoint place = Fingers::at({100, 300});
    int taps = 0;
    bool looksPressed = false;
};

TEST_F(TouchScreen, FollowsTheFirstFingerAlone) {
    const QPoint elsewhere = Fingers::at({200, 50});
    fingers.press(0, place).commit();
    // A touch event describes all the fingers that are down, so the resting one is named along
    // with the one that changes.
    fingers.stationary(0).press(1, elsewhere).commit();
    fingers.stationary(0).release(1, elsewhere).commit();
    EXPECT_TRUE(looksPressed);
    EXPECT_EQ(taps, 0);

    fingers.release(0, place).commit();
    EXPECT_FALSE(looksPressed);
    EXPECT_EQ(taps, 1);
}

TEST_F(TouchScreen, ScrollsUnderAFingerWithoutTapping) {
    fingers.press(0, place).commit();
    // The finger travels from 300 to 200 in ten steps with a frame after each. Only 50 of those
    // 100 are demanded, as the first part of the way may go into telling a scroll from a tap.
    for (int y = 290; y >= 200; y -= 10) {
        fingers.move(0, Fingers::at({100, double(y)})).commit();
        advanceFrames(1);
    }
    EXPECT_GT(column.scrollPosition(), 50);
    fingers.release(0, Fingers::at({100, 200})).commit();
    EXPECT_EQ(taps, 0);
}

TEST_F(TouchScreen, DoesNotTakeACancelledTouchForATap) {
    fingers.press(0, place).commit();
    fingers.cancel(0, place);
    EXPECT_FALSE(looksPressed);
    EXPECT_EQ(taps, 0);

    // A whole tap afterwards must count once, which shows that the cancelled touch left nothing
    // behind.
    fingers.press(0, place).commit();
    fingers.release(0, place).commit();
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace tendrel
