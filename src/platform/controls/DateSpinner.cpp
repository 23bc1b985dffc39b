/*
 * Turns three stock tumblers into one date. setValue() clamps a date and rolls the wheels to it;
 * in the other direction, a wheel that comes to rest has the date read from all three, clamped and
 * shown again. Only that second path raises changed, and only when the date differs.
 */
#include "platform/controls/DateSpinner.h"

#include "platform/controls/Qml.h"
#include "platform/controls/Theme.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Runtime.h"

#include <QFont>

namespace tendrel {
namespace {

constexpr double WHEEL_WIDTH = 84;
constexpr double ROW_HEIGHT = 38;
// Five rows, 190 in all, so the chosen row has two above it and two below.
constexpr double WHEEL_HEIGHT = 5 * ROW_HEIGHT;
constexpr double MARGIN = Theme::GUTTER;

// StrictlyEnforceRange keeps the current index on the row in the middle. Rows fade with distance:
// one row away the opacity is 1 / 2.4, about 0.42. Numbers past lastAllowed drop to 0.12 but can
// still be turned to.
constexpr auto WHEEL = R"(
import QtQuick
import QtQuick.Templates

Tumbler {
    id: wheel

    property int first
    property int lastAllowed: first + count - 1
    property string unit
    property color ink
    readonly property real rowHeight: height / visibleItemCount

    wrap: false
    contentItem: ListView {
        model: wheel.model
        clip: true
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 200
        highlightMoveVelocity: -1
        preferredHighlightBegin: (height - wheel.rowHeight) / 2
        preferredHighlightEnd: (height + wheel.rowHeight) / 2
        delegate: Text {
            text: (wheel.first + index) + wheel.unit
            font: wheel.font
            color: wheel.ink
            opacity: wheel.first + index > wheel.lastAllowed ? 0.12 : 1 / (1 + 1.4 * Math.abs(Tumbler.displacement))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
})";

} // namespace

/// A run of whole numbers to turn through.
class DateSpinner::Wheel final : public Sprite {
public:
    Wheel(int first, int last, const QString& unit) : first_(first), unit_(unit) {
        setSize(WHEEL_WIDTH, WHEEL_HEIGHT);
        tumbler_.setSize(size());
        tumbler_.setProperty("font", TextFormat{.size = 18}.deviceFont());
        tumbler_.setProperty("ink", Palette::TEXT);
        tumbler_.setProperty("first", first);
        tumbler_.setProperty("unit", unit);
        tumbler_.setProperty("model", last - first + 1);
        // The signal comes both at the start and at the end of a movement; only the end is passed
        // on.
        onStockSignal(tumbler_, "movingChanged()", *this, [this] {
            if (!isMoving())
                stopped.emit();
        });
    }

    // Index and number differ by first_: on the month wheel, index 4 reads as 5, and rollTo(5)
    // goes back to index 4.
    int number() const { return first_ + tumbler_.property("currentIndex").toInt(); }
    void rollTo(int number) { tumbler_.setProperty("currentIndex", number - first_); }
    /// The numbers after it are faint.
    void setLastAllowed(int number) { tumbler_.setProperty("lastAllowed", number); }
    bool isMoving() const { return tumbler_.property("moving").toBool(); }

    QString visibleText() const override { return QString::number(number()) + unit_; }

    /// After a finger has turned it.
    Signal<> stopped;

private:
    QQuickItem& tumbler_ = addStockItem(*this, WHEEL);
    int first_;
    QString unit_;
};

DateSpinner::DateSpinner(QDate minimum, QDate maximum) : minimum_(minimum), maximum_(maximum) {
    setSize(3 * WHEEL_WIDTH + 2 * MARGIN, WHEEL_HEIGHT + 2 * MARGIN);
    catchTouches();
    const QRectF chosenRow(MARGIN, (height() - ROW_HEIGHT) / 2, 3 * WHEEL_WIDTH, ROW_HEIGHT);
    add<Shape>()
        .drawRoundRect({QPointF(), size()}, MARGIN, Palette::SURFACE)
        .drawRoundRect(chosenRow, Theme::RADIUS, Palette::ACCENT_TINT);

    years_ = &add<Wheel>(minimum.year(), maximum.year(), "年");
    months_ = &add<Wheel>(1, 12, "月");
    days_ = &add<Wheel>(1, 31, "日");
    double left = MARGIN;
    for (Wheel* wheel : {years_, months_, days_}) {
        // The exchange yields the old left edge, so the wheels stand at MARGIN, MARGIN + 84 and
        // MARGIN + 168.
        wheel->setPosition(std::exchange(left, left + WHEEL_WIDTH), MARGIN);
        wheel->stopped.connect(*this, [this] { takeDateFromWheels(); });
    }
    setValue(runtime().now().date());
}

void DateSpinner::setValue(QDate date) {
    // std::clamp needs minimum_ to be no later than maximum_.
    value_ = std::clamp(date, minimum_, maximum_);
    showValue();
}

void DateSpinner::takeDateFromWheels() {
    // While another wheel still turns, its number is only passing by; the last wheel to stop has
    // the date read.
    if (years_->isMoving() || months_->isMoving() || days_->isMoving())
        return;
    const QDate before = value_;
    // The first of a month is a valid date whatever the day wheel says. With the wheels at 2023, 2
    // and 31, the day is capped at 28, and 27 days are added to 1 February. setValue() rolls the
    // day wheel back even if the date is the old one.
    const QDate month(years_->number(), months_->number(), 1);
    setValue(month.addDays(std::min(days_->number(), month.daysInMonth()) - 1));
    if (value_ != before)
        changed.emit(value_);
}

void DateSpinner::showValue() {
    years_->rollTo(value_.year());
    months_->rollTo(value_.month());
    days_->rollTo(value_.day());
    days_->setLastAllowed(value_.daysInMonth());
}

} // namespace tendrel
