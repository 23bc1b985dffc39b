/*
 * Builds the header's layers once, in the order in which they cover each other, and afterwards
 * changes only the gauge, the time and the praise banner. The ring and the percentage both get
 * their value from showRate, so they cannot disagree. runGauge calls it for each step of an
 * animation and lets the banner fade in at the end if the rate is high enough. One subscription,
 * animation_, holds whichever of the two animations is running.
 */
#include "app/screens/reports/today/TaskDoInfHeader.h"

#include "app/screens/reports/today/TodayPanels.h"
#include "app/state/MyTools.h"
#include "components/text/AppBitmapFontUtils.h"
#include "components/text/TendrelLabel.h"
#include "framework/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Tween.h"
#include "platform/io/Dates.h"
#include "platform/runtime/Runtime.h"

#include <QLinearGradient>

namespace tendrel {
namespace {

using Packed = AppBitmapFontUtils;

// Compared with the exact rate and not with the rounded text: 0.796 reads as 80% but brings no
// praise.
constexpr double PRAISED_RATE = 0.8;

constexpr double WIDTH = MyTools::standWidth;
/// Keeps the top of the gauge clear of the praise banner.
constexpr double HEADROOM = 20;
constexpr double COLORED_HEIGHT = HEADROOM + 243;
constexpr double TIME_STRIP_HEIGHT = 36;
// HEADROOM is in both this and COLORED_HEIGHT, so a change to it moves the gauge and the lower
// edge of the coloured part together.
constexpr QPointF GAUGE_CENTER{160, HEADROOM + 160};
/// In pixels.
constexpr double GAUGE_RADIUS = 240;

constexpr QColor SUNRISE{0xFC, 0xA0, 0x66};
constexpr QColor PRAISE_TEXT{0x7A, 0x34, 0x14};
constexpr QColor LIKE_TEXT{0x4C, 0x9A, 0x32};

/// The fine marks inside the ring.
void drawDial(Shape& dial) {
    constexpr int STEPS = 50;
    // In points, unlike GAUGE_RADIUS, because the dial is not inside the ring's scaled sprite.
    constexpr double RADIUS = GAUGE_RADIUS * HALF_SCALE - 9;
    for (int step = 0; step <= STEPS; ++step) {
        const bool isMajor = step % 5 == 0;
        // Marks stand 3.6 degrees apart, from the left end (step 0) over the top (step 25) to the
        // right end (step 50). Each is drawn on the left and then turned, its length running
        // inwards.
        const QTransform turn = QTransform().rotate(180.0 * step / STEPS);
        dial.drawLine(turn.map(QPointF(-RADIUS, 0)), turn.map(QPointF((isMajor ? 7 : 4) - RADIUS, 0)),
                      {withAlpha(Qt::white, isMajor ? 0.6 : 0.3), 1, Qt::RoundCap});
    }
}

} // namespace

TaskDoLikeBg::TaskDoLikeBg(const QString& childName) {
    constexpr double MARGIN = 8;
    setSize(add<Image>(Packed::getBitmap(Packed::TASK_DO_INF_LIKE_BG), HALF_SCALE).bounds().size());
    setTouchable(false);

    auto& plate = add<Shape>();
    auto& button = add<Image>(Packed::getBitmap(Packed::TASK_DO_INF_LIKE_BTN_BG), HALF_SCALE);
    button.setPosition(width() - MARGIN - button.bounds().width(), MARGIN);
    // The plate was added before the button, so as to lie under it, but can only be drawn now that
    // the button has its place.
    plate.drawRoundRect(button.bounds(), 3, Palette::SURFACE);
    auto& like = add<TendrelLabel>(14, LIKE_TEXT, Qt::AlignCenter, true);
    like.setText("给个赞");
    like.setPosition(button.position());
    like.setSize(button.bounds().size());

    auto& praise = add<TendrelLabel>(14, PRAISE_TEXT, Qt::AlignLeft | Qt::AlignVCenter, true);
    praise.setText(childName + " 几乎做完全部任务啦");
    praise.setX(Theme::GUTTER);
    praise.setSize(button.x() - praise.x(), height());
}

TaskDoInfHeader::TaskDoInfHeader(const ChildVO& child, Callback resetPassword) {
    setSize(WIDTH, COLORED_HEIGHT + TIME_STRIP_HEIGHT);
    addBackground();
    addGauge();
    // The line break puts the login code and the ID on separate lines; the leave panel passes a
    // space to keep them on one.
    addCenteredLine(*this, accountLine(child, "\n"), 15, Qt::white, GAUGE_CENTER.y() + 8);
    addResetLink(*this, Qt::white, std::move(resetPassword)).centerAt(WIDTH - 42, COLORED_HEIGHT - 22);
    addTimeStrip();

    // Added last, so that it lies over the gauge. Its alpha belongs to runGauge and its visibility
    // to setPraiseVisible, so hiding it for a while does not disturb the fade.
    praise_ = &add<TaskDoLikeBg>(child.realName);
    praise_->setPosition((WIDTH - praise_->width()) / 2, 6);
    praise_->setAlpha(0);
}

void TaskDoInfHeader::addBackground() {
    QLinearGradient light(0, 0, 0, COLORED_HEIGHT);
    light.setColorAt(0, Palette::ACCENT);
    light.setColorAt(1, SUNRISE);
    add<Shape>().drawRect({0, 0, WIDTH, COLORED_HEIGHT}, light);
}

void TaskDoInfHeader::addGauge() {
    auto& dial = add<Shape>();
    drawDial(dial);
    dial.setPosition(GAUGE_CENTER);

    ring_ = &add<AnimaRing>(Qt::white, GAUGE_RADIUS);
    // The same radius as the bar, so this faint half ring is the track that the bar covers as it
    // grows.
    ring_->setBackground(Qt::white, GAUGE_RADIUS, 0.3);
    ring_->setPosition(GAUGE_CENTER);
    percentage_ = &addCenteredLine(*this, "0%", 40, Qt::white, GAUGE_CENTER.y() - 68);
}

void TaskDoInfHeader::addTimeStrip() {
    constexpr double MIDDLE = COLORED_HEIGHT + TIME_STRIP_HEIGHT / 2 + 2;
    add<Image>(Assets::getTendrelTexture("doinf_timebg")).centerAt(WIDTH / 2, MIDDLE);
    time_ = &addCenteredLine(*this, "00-00  00:00", 11, Palette::TEXT, 0);
    // Replaces the top of 0 given above, which is only a placeholder.
    time_->centerAt(WIDTH / 2, MIDDLE);
}

void TaskDoInfHeader::runGauge(double rate) {
    // Both parts go back to nothing and the old animation is cancelled first, so a call in the
    // middle of a run starts cleanly from zero.
    showRate(0);
    praise_->setAlpha(0);
    animation_.cancel();
    const auto arrived = [this, rate] {
        // Storing the fade in animation_ lets the next run cancel it too. The banner is fully
        // visible about two seconds after the call: 500 ms of delay, 500 ms of counting and 1 s of
        // fading.
        if (rate >= PRAISED_RATE)
            animation_ = tweenTo(*praise_, {.alpha = 1}, {.duration = 1s});
    };
    animation_ = runtime().tween(
        *this, {.duration = 500ms, .delay = 500ms}, [this, rate](double progress) { showRate(rate * progress); },
        arrived);
}

void TaskDoInfHeader::setTime(const QDateTime& time) {
    time_->setText(formatDate(time, "MM-dd  HH:mm"));
}

void TaskDoInfHeader::showRate(double rate) {
    ring_->setPercent(rate);
    percentage_->setText(QString::number(qRound(rate * 100)) + '%');
}

} // namespace tendrel
