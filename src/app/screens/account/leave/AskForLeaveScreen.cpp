/*
 * Takes a first and a last day from two pickers and sends a leave request for the chosen child.
 * askToConfirm checks the input, stops at the first complaint with a toast, and otherwise puts the
 * question whose button runs submit. The reply is put into words and shown in an alert. Both
 * pickers are filled from days_, so an index picked in either one is an index into it.
 */
#include "app/screens/account/admin/NoStudentChosen.h"
#include "app/screens/account/leave/DateTimePicker.h"
#include "app/screens/account/leave/LeaveRules.h"
#include "app/screens/common/DesktopScreen.h"
#include "platform/controls/PickerList.h"
#include "platform/controls/TextInput.h"
#include "platform/io/Dates.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

constexpr double MARGIN = 24;
constexpr double ROW_HEIGHT = 44;
constexpr double PICKER_WIDTH = 180;
// An ID of 11 characters leaves studentId_ empty, and askToConfirm then gets no further than its
// first check.
constexpr int LONGEST_ID = 10;

/// Asks for leave for the chosen child, from one day to another.
class AskForLeaveScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "AskForLeaveScreen";
    AskForLeaveScreen() : DesktopScreen(NAME) {
        on(ASK_LEAVE_COMPLETE, [this](const Reply& reply) { tell(toldOfChange(reply, "请假成功", FAILED)); });
    }

private:
    static constexpr Topic<DataResultVO> ASK_LEAVE_COMPLETE{"AskForLeaveScreenAskLeavveComplete"};
    static constexpr auto FAILED = "请假失败，请稍后再试";

    void initialize() override;
    void onDispose() override;
    PickerList& addDayPicker(const QString& caption, double top);
    void askToConfirm();
    void submit(QDate start, QDate end);
    void tell(const QString& result) { alert(result, {}, {{"好的"}}); }

    // Cut to fit, a longer ID would ask leave for another student.
    const QString studentId_ = MyTools::myChild.operId.size() <= LONGEST_ID ? MyTools::myChild.operId : QString();
    // Worked out once, when the screen is made, so that an index keeps its meaning even if
    // midnight passes while the screen is open.
    const std::vector<QDate> days_ = LeaveRules::offeredDays(runtime().now().date());
    PickerList* start_ = nullptr;
    PickerList* end_ = nullptr;
    // No control shows these two.
    TextArea* reason_ = nullptr;
    Owned<DateTimePicker> datePicker_;
};

void AskForLeaveScreen::initialize() {
    const Header& header = addHeader({.title = "请假", .back = leadingTo(backScreenOr(Screens::ASK_FOR_LEAVE_LIST))});
    start_ = &addDayPicker("开始时间", header.height() + MARGIN);
    // Placed by the bottom of the first picker, which therefore has to be made before it.
    end_ = &addDayPicker("结束时间", start_->bottom() + Theme::GUTTER);

    auto& button = add<Button>("确认");
    button.setPosition(MARGIN, end_->bottom() + MARGIN);
    button.setSize(width() - 2 * MARGIN, ROW_HEIGHT);
    button.triggered.connect(*this, [this] { askToConfirm(); });

    reason_ = &add<TextArea>(TextInputOptions{.maxChars = 30});
    // As the field stays hidden, this preset serves as the reason that submit sends. Left blank,
    // it would be turned down by askToConfirm.
    reason_->setText("请假");
    reason_->setVisible(false);
    datePicker_ = MyTools::gpuPopupLoayout->add<DateTimePicker>();
}

// The date picker was added to the popup layer and not to this screen, so it is released here by
// hand.
void AskForLeaveScreen::onDispose() {
    DesktopScreen::onDispose();
    datePicker_.reset();
}

PickerList& AskForLeaveScreen::addDayPicker(const QString& caption, double top) {
    auto& label = add<Label>(caption, TextFormat{.size = 16, .color = Palette::TEXT});
    label.setPosition(MARGIN, top + (ROW_HEIGHT - label.height()) / 2);

    QStringList choices;
    // The choices must keep the order and number of days_, because askToConfirm looks the picked
    // index up there.
    for (const QDate day : days_)
        choices.append(LeaveRules::displayText(day));
    auto& picker = add<PickerList>(choices);
    // Both pickers start at today, which makes an untouched form a request for one day.
    picker.setSelectedIndex(LeaveRules::TODAY_INDEX);
    picker.setPosition(width() - MARGIN - PICKER_WIDTH, top);
    picker.setSize(PICKER_WIDTH, ROW_HEIGHT);
    return picker;
}

void AskForLeaveScreen::askToConfirm() {
    // Index 0 is a week ago, 7 is today and 21 is two weeks ahead.
    const QDate start = days_.at(start_->selectedIndex());
    const QDate end = days_.at(end_->selectedIndex());
    if (!parseInteger(studentId_))
        return toast(noStudentChosen());
    // Equal days pass: they ask for a single day.
    if (start > end)
        return toast("结束日期不要小于开始日期");
    if (reason_->text().trimmed().isEmpty())
        return toast("请输入 请假原因");
    // Both dates are copied into the callback, since this method has returned by the time the
    // button is tapped.
    confirm(LeaveRules::question(start, end), {}, {"确认", [=, this] { submit(start, end); }});
}

void AskForLeaveScreen::submit(QDate start, QDate end) {
    const QString period = LeaveRules::wirePeriod(formatDate(start), formatDate(end));
    change(ASK_LEAVE_COMPLETE, {TendrelCmdStr::USR_ASK4_BREAK, studentId_, operatorId(), period, reason_->text()});
}

} // namespace

const ScreenClass Screens::ASK_FOR_LEAVE = ScreenClass::of<AskForLeaveScreen>();

} // namespace tendrel
