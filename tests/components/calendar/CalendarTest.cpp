#include "components/calendar/Calendar.h"

#include "components/text/BitmapFontUtils.h"
#include "platform/display/Quad.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

struct MonthCalendar : Test {
    MonthCalendar() {
        Quad mark(28, 28, Qt::red);
        mark.setName(Calendar::MARK);
        BitmapFontUtils::init(Calendar::CHARACTERS, {&mark}, {.size = 40, .color = Qt::white});
    }

    Calendar& showOn(QDate today) {
        device.startTime.setDate(today);
        stage().gpuRoot().disposeChildren();
        auto& calendar = stage().gpuRoot().add<Calendar>();
        device.advanceFrames(2);
        return calendar;
    }

    static Label* labelOf(const CalendarMonth& month, const QString& text) {
        for (DisplayObject* child : month.childObjects())
            if (child->visibleText() == text)
                return dynamic_cast<Label*>(child);
        return nullptr;
    }
    /// Throws when the month has no such label, so that a test that looks at it fails instead of crashing.
    static Label& theLabel(const CalendarMonth& month, const QString& text) {
        if (Label* label = labelOf(month, text))
            return *label;
        throw Error("The month of " + month.date.toString("yyyy-MM") + " has no label " + text);
    }

    TestDevice device;
};

TEST_F(MonthCalendar, ShowsTodaysMonthAboveTheOneBefore) {
    const std::pair<QDate, QDate> cases[] = {
        {{2025, 1, 10}, {2024, 12, 1}}, {{2025, 3, 31}, {2025, 2, 1}}, {{2025, 5, 30}, {2025, 4, 1}}};
    for (const auto& [today, before] : cases) {
        const Calendar& calendar = showOn(today);
        ASSERT_TRUE(calendar.getMonth(today) && calendar.getMonth(before));
        EXPECT_EQ(calendar.getMonth(before)->date, before);
        EXPECT_NEAR(calendar.getMonth(before)->y(), calendar.getMonth(today)->bottom() + 30, 1);
        EXPECT_EQ(calendar.getMonth(today.addMonths(-2)), nullptr);
        EXPECT_EQ(calendar.getMonth(today.addMonths(-11)), nullptr);
    }
}

TEST_F(MonthCalendar, PutsEachDayInItsWeekAndOnItsWeekday) {
    struct Case {
        QDate day;
        QPointF middle;
    };
    const Case cases[] = {{{2025, 6, 1}, {20, 59}},
                          {{2025, 3, 1}, {260, 59}},
                          {{2025, 3, 2}, {20, 101}},
                          {{2025, 3, 31}, {60, 269}},
                          {{2024, 2, 29}, {180, 227}}};
    for (const auto& [day, middle] : cases) {
        const CalendarMonth* month = showOn(day).getMonth(day);
        ASSERT_TRUE(month) << day.toString().toStdString();
        EXPECT_EQ(theLabel(*month, QString::number(day.day())).bounds().center(), middle);
        EXPECT_EQ(labelOf(*month, QString::number(day.daysInMonth() + 1)), nullptr);
        EXPECT_NEAR(theLabel(*month, QString::number(day.month()) + "月").bounds().center().x(),
                    theLabel(*month, "1").bounds().center().x(), 2);
    }
}

TEST_F(MonthCalendar, MovesItsOneMarkAmongTappableDaysWhichTakeBackTheirColour) {
    const Calendar& calendar = showOn({2025, 1, 10});
    ASSERT_TRUE(calendar.getMonthExt(2025, 0) && calendar.getMonthExt(2024, 11));
    CalendarMonth& january = *calendar.getMonthExt(2025, 0);
    CalendarMonth& december = *calendar.getMonthExt(2024, 11);
    january.setDayColor(5, Qt::blue);
    january.addControl(5);
    december.addControl(20);

    device.tap(theLabel(january, "6"));
    january.addControl(32);
    january.markDay(32);
    EXPECT_EQ(calendar.getSelectDate(), std::nullopt);

    device.tap(theLabel(january, "5"));
    EXPECT_EQ(calendar.getSelectDate(), QDate(2025, 1, 5));
    EXPECT_EQ(theLabel(january, "5").format().color, Qt::white);

    device.tap(theLabel(december, "20"));
    EXPECT_EQ(calendar.getSelectDate(), QDate(2024, 12, 20));
    EXPECT_EQ(theLabel(january, "5").format().color, Qt::blue);
    EXPECT_EQ(device.the<DayMark>().stageBounds().center(), theLabel(december, "20").stageBounds().center());
}

} // namespace
} // namespace tendrel
