/*
 * Tests the controls that offer a choice, namely check boxes, radio buttons, picker lists and date
 * wheels, by touching them on a simulated device. The tests follow one pattern: connect a listener
 * that collects reports, act by touch or setter, then compare the reports and the visible texts.
 * They pin down above all when a control must stay silent.
 */
#include "platform/controls/Check.h"
#include "platform/controls/DateSpinner.h"
#include "platform/controls/PickerList.h"
#include "support/TestDevice.h"

namespace tendrel {
namespace {

// The fixture is an Owner so that listeners can be connected to it. The device is declared before
// root, so it exists by the time the stage is asked for.
struct Choices : Test, Owner {
    /// Turns the wheel that shows `label` on by so many rows, or back.
    void turn(const QString& label, int rows) {
        constexpr double ROW = 38;
        constexpr double DRAG_THRESHOLD = 12;
        const QPointF from = device.the(label).stageBounds().center();
        // The finger has to travel past the threshold as well as the rows, in the same direction.
        // Two rows on make 2 * 38 + 12 = 88 pixels upwards; one row back makes 50 downwards.
        device.drag(from, from - QPointF(0, rows * ROW + std::copysign(DRAG_THRESHOLD, rows)));
        device.advance(2s);
    }

    TestDevice device;
    Sprite& root = stage().gpuRoot();
};

TEST_F(Choices, ACheckBoxReportsTapsWhichItsListenerMayUndo) {
    auto& check = root.add<Check>("聊天");
    std::vector<bool> reported;
    check.toggled.connect(*this, [&](bool selected) { reported.push_back(selected); });
    device.tap(check).tap(check);

    // This listener joins the first one. Its setSelected must not report again, so the third tap
    // adds a single true although the box ends up unselected.
    check.toggled.connect(*this, [&](bool selected) { check.setSelected(!selected); });
    device.tap(check);
    EXPECT_FALSE(check.isSelected());

    check.setDisabled(true);
    device.tap(check);
    EXPECT_THAT(reported, ElementsAre(true, false, true));
}

TEST_F(Choices, OneRadioButtonOfAGroupIsAlwaysSelected) {
    ToggleGroup group;
    const auto& first = group.add(root.add<Radio>("桌面"));
    auto& second = group.add(root.add<Radio>("系统"));
    second.setX(100);
    // The first button added is selected without a tap.
    EXPECT_TRUE(first.isSelected());

    // The second tap hits the button already selected, which must stay so rather than switch off.
    device.tap("系统").tap("系统");
    EXPECT_EQ(group.selectedIndex(), 1);
    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(second.isSelected());
}

TEST_F(Choices, APickerOpensOnItsChoiceAndReportsOnlyAnother) {
    QStringList numbers;
    for (int number = 0; number < 30; ++number)
        numbers.append(QString::number(number));
    auto& picker = root.add<PickerList>(numbers);
    std::vector<int> reported;
    picker.changed.connect(*this, [&](int index) { reported.push_back(index); });
    picker.setSelectedIndex(20);

    // Choosing 20 again closes the list without a report. Both rows can be tapped by their text
    // only because the list opens near the current choice.
    for (const char* choice : {"20", "21"}) {
        device.tap(picker).advance(1s);
        device.tap(choice);
    }
    EXPECT_THAT(reported, ElementsAre(21));
    EXPECT_THAT(device.texts(), ElementsAre("21"));
}

TEST_F(Choices, APickerClosesOnATapOutsideOrTheBackKeyOrWithItsScreen) {
    auto& picker = root.add<PickerList>(QStringList{"校级", "市级竞赛"});
    // Disposing of the picker has to come last, as the other ways need it to open again.
    const std::vector<Callback> ways{[&] {
                                         device.tapAt({160, 100});
                                     },
                                     [&] { device.back(); }, [&] { picker.dispose(); }};
    for (const Callback& close : ways) {
        device.tap(picker).advance(1s);
        ASSERT_TRUE(device.shows("市级竞赛"));
        close();
        EXPECT_FALSE(device.shows("市级竞赛"));
    }
}

TEST_F(Choices, TheDateWheelsRollBackToADateThatIsAllowed) {
    auto& spinner = root.add<DateSpinner>(QDate(2020, 1, 1), QDate(2025, 3, 10));
    spinner.setY(200);
    spinner.setValue({2024, 1, 31});
    device.advance(1s);
    std::vector<QDate> reported;
    spinner.changed.connect(*this, [&](QDate date) { reported.push_back(date); });

    // January 31 becomes February 31, which rolls back to the 29th, as 2024 is a leap year.
    // Turning the day on by two then rolls back to the same date, so nothing new is reported.
    turn("1月", 1);
    turn("29日", 2);
    EXPECT_THAT(device.texts(), ElementsAre("2024年", "2月", "29日"));
    // April 29 exists and is reported. In 2025 it would lie past the latest date allowed, so the
    // next turn pulls both month and day back to March 10.
    turn("2月", 2);
    turn("2024年", 1);
    EXPECT_THAT(device.texts(), ElementsAre("2025年", "3月", "10日"));
    EXPECT_THAT(reported, ElementsAre(QDate(2024, 2, 29), QDate(2024, 4, 29), QDate(2025, 3, 10)));
}

} // namespace
} // namespace tendrel
