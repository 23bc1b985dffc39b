#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <QDate>

namespace tendrel {

class CalendarMonth;

/// The one mark that the months of a calendar share, and the day that it lies behind.
struct DayMark final : Image {
    using Image::Image;

    Watched<CalendarMonth> month;
    int day = 0;
};

/// One month, a week to the row from Sunday to Saturday. A day that it does not have changes nothing.
class CalendarMonth final : public Sprite {
public:
    static constexpr double WIDTH = 280;

    CalendarMonth(QDate anyDay, const QColor& plainColor, DayMark& mark);

    /// A marked day shows its colour once the mark has left it.
    void setDayColor(int day, const QColor& color);
    /// Lets a tap mark the day.
    void addControl(int day);
    void markDay(int day);

    /// The first of the month.
    const QDate date;
    const QColor defaultColor;

private:
    struct Day {
        Label* label = nullptr;
        QColor color;
    };

    void addTitle();
    void addLine(int row, double left);
    void addDay(int day, int row, int column);
    void paintDay(int day);

    DayMark& mark_;
    std::map<int, Day> days_;
};

} // namespace tendrel
