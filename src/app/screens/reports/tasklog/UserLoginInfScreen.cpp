/*
 * Marks the days that have a task log on a calendar and opens the log of the selected one. The
 * font with the mark is built first, then the calendar, and then the days are requested. Each
 * reply row becomes a record in days_, from which showDay colours and marks the calendar. The
 * student's ID comes in as switch data and goes on to the detail screen with the date.
 */
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/reports/tasklog/TaskLogRecords.h"
#include "components/calendar/Calendar.h"
#include "components/text/BitmapFontUtils.h"
#include "platform/controls/Button.h"
#include "platform/io/Dates.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

constexpr double CALENDAR_TOP = 52;
constexpr double MARK_RADIUS = 14;
constexpr QColor MARK_COLOR{0xEE, 0x00, 0x00};
constexpr QColor DONE_COLOR{0x00, 0x33, 0xFF};
constexpr QColor UNDONE_COLOR{0x00, 0x00, 0x00};

void buildFont() {
    Shape disc;
    // The disc goes into the font under the calendar's own name for a mark, which is how the two
    // are tied together.
    disc.drawCircle({}, MARK_RADIUS, MARK_COLOR).setName(Calendar::MARK);
    BitmapFontUtils::init(Calendar::CHARACTERS, {&disc}, {.font = "arial", .size = 40, .color = Qt::white});
}

/// The days of this month and the last on which a student has a task log. Its switch data is the student's ID.
class UserLoginInfScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "UserLoginInfScreen";
    UserLoginInfScreen() : DesktopScreen(NAME) { on(GET_LOGIN_INF, &UserLoginInfScreen::receiveDays); }

private:
    static constexpr Topic<DataResultVO> GET_LOGIN_INF{"UserLoginInfScreengetLoginInf"};

    void initialize() override;
    void requestDays();
    void receiveDays(const Reply& reply);
    void showDay(const UserLoginInfVO& logged);
    void openMarkedDay();
    QString userId() const { return dataAs<QString>(); }

    Calendar* calendar_ = nullptr;
    std::vector<UserLoginInfVO> days_;
};

void UserLoginInfScreen::initialize() {
    setBackdrop(Palette::SURFACE);
    buildFont();
    calendar_ = &add<Calendar>();
    calendar_->setY(CALENDAR_TOP);
    // The scroller gets the height left below the band, so the last weeks can still be scrolled
    // into view.
    calendar_->scroller.setSize(MyTools::standWidth, MyTools::standHeight - CALENDAR_TOP);

    // The months scroll away under this band.
    add<Quad>(width(), CALENDAR_TOP - 2, Palette::SURFACE);
    auto& button = add<Button>("查看学习情况");
    button.setPosition(70, 10);
    button.setSize(180, 35);
    button.triggered.connect(*this, [this] { openMarkedDay(); });

    onBackKey(leadingTo(Screens::SUPER_USER));
    showLoading(QRectF(calendar_->position(), calendar_->scroller.size()), WaitSign::Over::Content);
    requestDays();
}

void UserLoginInfScreen::requestDays() {
    const QDate today = runtime().now().date();
    // The server takes the 31st as the end of any month.
    ask(GET_LOGIN_INF,
        {TendrelCmdStr::QUERY_DEAL, userId(), formatDate(today.addMonths(-1), "yyyyMM") + "01",
         formatDate(today, "yyyyMM") + "31"},
        {.type = SendCommandVO::QUEUE_SCREEN});
}

void UserLoginInfScreen::receiveDays(const Reply& reply) {
    if (reply.failed())
        return showLoadFailed();
    showLoaded();
    for (const Reply row : reply.rows()) {
        const QString date = row.text(3);
        // Splits a "yyyyMMdd" date, and lowers the month by one because the calendar counts from
        // 0: "20240305" gives "2024", "2" and "05".
        days_.push_back({.year = date.left(4),
                         .month = QString::number(toInt(date.mid(4, 2)) - 1),
                         .day = date.mid(6, 2),
                         .stat = row.text(8)});
    }
    for (const UserLoginInfVO& logged : days_)
        showDay(logged);
}

void UserLoginInfScreen::showDay(const UserLoginInfVO& logged) {
    // The calendar may have no such month, in which case the day is skipped.
    CalendarMonth* month = calendar_->getMonthExt(toInt(logged.year), toInt(logged.month));
    if (!month)
        return;
    const int day = toInt(logged.day);
    // A status other than these two keeps the day's usual colour, but the day is marked all the
    // same.
    if (logged.stat == "Y")
        month->setDayColor(day, DONE_COLOR);
    else if (logged.stat == "N")
        month->setDayColor(day, UNDONE_COLOR);
    month->addControl(day);
}

void UserLoginInfScreen::openMarkedDay() {
    // Without a selection there is no date to hand over, so the user is asked to choose one and
    // the screen stays.
    const auto date = calendar_->getSelectDate();
    if (!date)
        return toast("请先选中您要查看的日期！");
    switchTo(Screens::USER_LOGIN_INF_DETAIL, LoggedDay{.userId = userId(), .date = *date});
}

} // namespace

const ScreenClass Screens::USER_LOGIN_INF = ScreenClass::of<UserLoginInfScreen>();

} // namespace tendrel
