/*
 * Sends toasts through the core and steps the clock to check their queue, timing, place and
 * fading. There is one shared ToastComponent: the first of its texts is on show and the others
 * wait, each getting its turn when the one before has gone. A toast stays for twice the time it is
 * sent with, which the moments chosen in these tests rely on. Alerts matter as well, because a
 * toast has to keep clear of their contents.
 */
#include "app/root/ToastComponent.h"
#include "platform/controls/Alert.h"
#include "platform/display/Quad.h"
#include "shared/names/CoreConst.h"
#include "shared/records/AlertVo.h"
#include "support/LaunchedApp.h"

namespace tendrel {
namespace {

struct Toast : LaunchedApp {
    void toast(const QString& text, Duration time = 1s) { core.sendNotification(CoreConst::TOAST, {text, time}); }
};

// The first A is on show and no longer waits, so the second A is queued. The second B and the
// third A find their text waiting and are dropped, which leaves A, B, A.
TEST_F(Toast, TakesItsTurnAndIsDroppedOnlyWhenItsTextAlreadyWaits) {
    for (const char* text : {"A", "B", "A", "B", "A"})
        toast(text);
    EXPECT_THAT(ToastComponent::texts(), ElementsAre("A", "B", "A"));

    // Each toast lasts 2 * 1 s, so B is on show from 2 s to 4 s and the second A from 4 s to 6 s.
    // The checks fall at 3 s and 5 s.
    device.advance(3s);
    EXPECT_THAT(device.texts(), AllOf(Contains("B"), Not(Contains("A"))));
    device.advance(2s);
    EXPECT_THAT(device.texts(), AllOf(Contains("A"), Not(Contains("B"))));
}

TEST_F(Toast, StaysForTwiceItsTimeAndLeavesNothingRunning) {
    toast("A", 2s);
    device.advance(3900ms);
    EXPECT_THAT(ToastComponent::texts(), ElementsAre("A"));
    device.advance(200ms);
    EXPECT_THAT(ToastComponent::texts(), IsEmpty());
    // No timer or animation may outlive the last toast.
    EXPECT_TRUE(device.isIdle());
}

// Four toasts of 8 s would take 32 s. After 19.9 s, A and B are over and C is on show; at 20 s C
// is cut short and D is dropped unseen.
TEST_F(Toast, RunsAreCutOffAfterTwentySeconds) {
    for (const char* text : {"A", "B", "C", "D"})
        toast(text, 4s);
    device.advance(19900ms);
    EXPECT_THAT(ToastComponent::texts(), ElementsAre("C", "D"));
    device.advance(100ms);
    EXPECT_THAT(ToastComponent::texts(), IsEmpty());
}

TEST_F(Toast, DoesNotPileUpInTheBackground) {
    toast("A");
    toast("B");
    device.setInBackground(true);
    // Sent in the background, it is not even queued, and the two from before are gone as well.
    toast("C");
    EXPECT_THAT(ToastComponent::texts(), IsEmpty());

    device.setInBackground(false);
    toast("D");
    EXPECT_THAT(ToastComponent::texts(), ElementsAre("D"));
}

TEST_F(Toast, IsCentredAndNeverWiderThanTheScreen) {
    toast(QString("很长的服务器消息").repeated(10));
    toast("短");
    const QRectF wrapped = ToastComponent::getInstance().stageBounds();
    // The long toast is over after 2 s, so the box measured next is that of the short one.
    device.advance(3s);
    const QRectF single = ToastComponent::getInstance().stageBounds();

    EXPECT_LT(wrapped.width(), 320);
    EXPECT_LT(single.width(), 50);
    EXPECT_GT(wrapped.height(), single.height());
    for (const QRectF& box : {wrapped, single}) {
        EXPECT_NEAR(box.center().x(), 160, 1);
        EXPECT_EQ(box.top(), 200);
    }
}

TEST_F(Toast, UsesTheRoomDownToTheScreensEdgeAndNoMore) {
    toast(QString("ID: 1001\n").repeated(100));
    const double bottom = ToastComponent::getInstance().stageBounds().bottom();
    // A hundred lines are more than fit, so the box has to end within 20 of the screen's edge
    // without crossing it.
    EXPECT_THAT(stage().size().height() - bottom, AllOf(Ge(0), Lt(20)));
}

TEST_F(Toast, ShowsNothingOfWhatLiesUnderIt) {
    // Black under the left half and white under the right: a box that let them through would
    // differ in colour between its two ends.
    for (const QColor& beneath : {QColor(Qt::black), QColor(Qt::white)})
        stage().gpuRoot().add<Quad>(160, stage().size().height(), beneath).setX(beneath == Qt::black ? 0 : 160);
    toast(QString("很长的服务器消息").repeated(4));
    // While it fades in, once it has, and while it fades out.
    for (const Duration after : {Duration(400ms), Duration(610ms), Duration(690ms)}) {
        device.advance(after);
        const QRectF box = ToastComponent::getInstance().stageBounds();
        // The box must reach well into both halves, or the two samples would lie on the same
        // ground.
        ASSERT_LT(box.left(), 150);
        EXPECT_EQ(device.colorAt({box.left() + 4, box.center().y()}),
                  device.colorAt({box.right() - 4, box.center().y()}))
            << after.count();
    }
}

TEST_F(Toast, StandsBesideAnAlertRatherThanOverItsText) {
    toast("请求超时", 2s);
    device.advance(100ms);
    const QRectF alone = ToastComponent::getInstance().stageBounds();
    // Its title would lie where a toast stands; a taller alert leaves no room below it.
    const Alert& alert = Alert::show("网络连接出现问题！", "温馨提示", {{"重试"}});
    toast("服务器繁忙，请稍后再试");
    // The first round sees the toast that was up before the alert. The 4 s then end it, and the
    // second round sees the one that waited.
    for (int shown = 0; shown < 2; ++shown) {
        device.advance(100ms);
        EXPECT_FALSE(ToastComponent::getInstance().stageBounds().intersects(alert.contentBounds())) << shown;
        device.advance(4s);
    }
    // Proves that the usual place would have collided with the alert; otherwise the checks above
    // would mean nothing.
    ASSERT_TRUE(alone.intersects(alert.contentBounds()));
    const Alert& tall = Alert::show(QString("网络连接出现问题！\n").repeated(14), "温馨提示", {{"重试"}});
    toast("请求超时");
    device.advance(100ms);
    EXPECT_FALSE(ToastComponent::getInstance().stageBounds().intersects(tall.contentBounds()));
}

TEST_F(Toast, ShowsNoEmptyBoxWhileItsTextFadesInOrOut) {
    stage().gpuRoot().add<Quad>(320, stage().size().height(), Qt::white);
    toast("A");
    // Close to the corner, where the box is but no letter, so the sample shows the box alone.
    const QPointF inBox = ToastComponent::getInstance().stageBounds().topLeft() + QPointF(3, 3);
    const auto darkness = [&](Duration after) {
        device.advance(after);
        return 255 - device.colorAt(inBox).lightness();
    };
    // The three looks fall at 50 ms, 1 s and 1.95 s of a toast that lasts 2 s.
    const int fadingIn = darkness(50ms);
    const int shown = darkness(950ms);
    const int fadingOut = darkness(950ms);
    EXPECT_GT(shown, 100);
    // The box leads its text, but is still faint when the text is.
    EXPECT_LT(fadingIn, shown / 2);
    EXPECT_LT(fadingOut, shown / 2);
}

using FrameworkAlert = LaunchedApp;

TEST_F(FrameworkAlert, OffersOnlyOkAndRunsNoActionOfItsSender) {
    // The sender's action fails the test if it is ever run.
    core.sendNotification(WorldConst::ALERT_SHOW, {.str = "空间不足", .yesFun = [] { ADD_FAILURE(); }});
    EXPECT_THAT(device.texts(), IsSupersetOf({"提示", "空间不足"}));
    device.tap("ok");
    EXPECT_THAT(device.texts(), Not(Contains("空间不足")));
}

} // namespace
} // namespace tendrel
