#include "components/calendar/CalendarMonth.h"

#include "components/text/BitmapFontUtils.h"
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

constexpr int WEEK = 7;
constexpr QSizeF CELL{CalendarMonth::WIDTH / WEEK, 42};
/// As high as the mark, so that marking a day of the last week does not move the month below.
constexpr QSizeF NUMBER{36, 28};
constexpr double TEXT_SIZE = 20;
constexpr double LINE_RISE = 4;
/// From the top of a row to the middle of its texts, which is halfway between two lines.
constexpr double TEXT_MIDDLE = CELL.height() / 2 - LINE_RISE;
constexpr double LINE_LEFT = 10;
constexpr double LINE_RIGHT = 268;
constexpr QColor LINE_COLOR{0xCC, 0xCC, 0xCC};
constexpr QColor TITLE_COLOR{0xEE, 0x00, 0x00};

int columnOf(QDate day) {
    return day.dayOfWeek() % WEEK;
}

void centerInCell(Label& label, int row, int column) {
    label.centerAt((column + 0.5) * CELL.width(), row * CELL.height() + TEXT_MIDDLE);
}

} // namespace

CalendarMonth::CalendarMonth(QDate anyDay, const QColor& plainColor, DayMark& mark)
    : date(anyDay.year(), anyDay.month(), 1), defaultColor(plainColor), mark_(mark) {
    addTitle();
    int row = 1;
    addLine(row, columnOf(date) * CELL.width());
    for (QDate day = date; day.month() == date.month(); day = day.addDays(1)) {
        addDay(day.day(), row, columnOf(day));
        if (day.dayOfWeek() == Qt::Saturday)
            addLine(++row, LINE_LEFT);
    }
}

void CalendarMonth::addTitle() {
    // It has no width of its own: "10月" needs more than a day's number.
    auto& title = add(BitmapFontUtils::getLabel(QString::number(date.month()) + "月", TEXT_SIZE, TITLE_COLOR));
    centerInCell(title, 0, columnOf(date));
}

void CalendarMonth::addLine(int row, double left) {
    auto& line = add<Quad>(LINE_RIGHT - left, 1, LINE_COLOR);
    line.setPosition(left, row * CELL.height() - LINE_RISE);
    line.setTouchable(false);
}

void CalendarMonth::addDay(int day, int row, int column) {
    auto& label = add(BitmapFontUtils::getLabel(QString::number(day), TEXT_SIZE, defaultColor, Qt::AlignCenter));
    label.setSize(NUMBER);
    label.setHitArea({{(NUMBER.width() - CELL.width()) / 2, (NUMBER.height() - CELL.height()) / 2}, CELL});
    centerInCell(label, row, column);
    onTap(label, TapRule::Inside, [this, day] { markDay(day); });
    days_[day] = {.label = &label, .color = defaultColor};
}

void CalendarMonth::setDayColor(int day, const QColor& color) {
    if (!days_.contains(day))
        return;
    days_[day].color = color;
    paintDay(day);
}

void CalendarMonth::addControl(int day) {
    if (days_.contains(day))
        days_[day].label->setTouchable(true);
}

void CalendarMonth::markDay(int day) {
    if (!days_.contains(day))
        return;
    CalendarMonth* formerMonth = std::exchange(mark_.month, this);
    const int formerDay = std::exchange(mark_.day, day);
    if (formerMonth)
        formerMonth->paintDay(formerDay);

    addChildAt(mark_, 0);
    mark_.setPosition(days_[day].label->bounds().center());
    paintDay(day);
}

void CalendarMonth::paintDay(int day) {
    const auto& [label, color] = days_.at(day);
    label->setColor(mark_.month == this && mark_.day == day ? QColor(Qt::white) : color);
}

} // namespace tendrel
