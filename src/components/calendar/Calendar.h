#pragma once

#include "components/calendar/CalendarMonth.h"
#include "platform/controls/ScrollContainer.h"

namespace tendrel {

/// The device's current month above the month before it. At most one of their days is marked.
/// The screen's bitmap font must be there first, with `CHARACTERS` and a picture named `MARK`.
class Calendar final : public Sprite {
public:
    static constexpr auto CHARACTERS = "0123456789月";
    static constexpr auto MARK = "cycle";

    Calendar();

    /// Below the others.
    void addMonth(QDate date);
    /// Both give null for a month that is not shown. The second counts January as 0.
    CalendarMonth* getMonth(QDate date) const { return getMonthExt(date.year(), date.month() - 1); }
    CalendarMonth* getMonthExt(int year, int month) const;
    std::optional<QDate> getSelectDate() const;

    /// It does not clip the months: a screen adds the calendar behind its header.
    ScrollContainer& scroller;
    /// By year and month, from 0.
    std::map<std::pair<int, int>, CalendarMonth*> map;

private:
    DayMark& mark_;
};

} // namespace tendrel
