/*
 * Shows today's tasks and those of the 31 days before as two groups of one list. The requests run
 * one after the other: today's reply is stored and triggers the one for the history, whose reply
 * fills the list. The loading sign stays up across both. The bitmap font is built before the list,
 * because rows and headings measure and draw with it.
 */
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/reports/taskrecord/TaskLoginItemRenderer.h"
#include "components/text/BitmapFontUtils.h"
#include "platform/controls/GroupedList.h"
#include "platform/io/Dates.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr int HISTORY_DAYS = 31;
constexpr auto FONT_CHARACTERS = "朗(组)完成时长总数正确率abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 "0123456789@.单词阅读口语习题绘本\u3000_%//:星期日一二三四五六卡片";

/// The chosen child's tasks of today and of the month before, day by day.
class TaskLoginNewScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "TaskLoginNewScreen";
    TaskLoginNewScreen() : DesktopScreen(NAME) {
        on(GOT_TODAY_DATA, &TaskLoginNewScreen::takeToday);
        on(GOT_HISTORY_DATA, &TaskLoginNewScreen::takeHistory);
    }

private:
    using DayList = GroupedList<DailyItemVO, TaskLoginItemRenderer, TaskColumnsHeader>;

    static constexpr Topic<DataResultVO> GOT_TODAY_DATA{"TaskLoginNewScreengotTodayData"};
    static constexpr Topic<DataResultVO> GOT_HISTORY_DATA{"TaskLoginNewScreengotLoginfData"};

    void initialize() override;
    void onDispose() override;
    void takeToday(const Reply& reply);
    void takeHistory(const Reply& reply);

    // The three words name the columns in the order in which fromToday gives the figures.
    GroupListItemVO<DailyItemVO> today_{.header = "                        总数(组)       完成         正确率"};
    // The middle column differs from today's, so the two groups need headings of their own.
    GroupListItemVO<DailyItemVO> history_{.header =
                                              "                        总数                   时长         正确率"};
    DayList* list_ = nullptr;
};

void TaskLoginNewScreen::initialize() {
    showTabBar(false);
    const Header& header = addHeader({.title = childCaption(), .back = leadingTo(Screens::MAIN_MENU), .titleSize = 42});
    BitmapFontUtils::init(FONT_CHARACTERS, {}, {.font = "Arial", .size = 40, .color = Qt::white});

    list_ = &add<DayList>();
    list_->setY(header.height());
    list_->setSize(width(), height() - header.height());
    showLoading();

    ask(GOT_TODAY_DATA, {TendrelCmdStr::QRY_USER_TASK_TODAY, MyTools::myChild.operId},
        {.type = SendCommandVO::QUEUE_SCREEN});
}

void TaskLoginNewScreen::onDispose() {
    // The font was built for this screen's characters, and is given up with it.
    BitmapFontUtils::dispose();
    DesktopScreen::onDispose();
}

void TaskLoginNewScreen::takeToday(const Reply& reply) {
    // Without today's tasks the history is not requested, and the screen ends with the failure
    // sign.
    if (!reply.succeeded())
        return showLoadFailed();
    // One reply is one day, so it replaces the group's children as a whole.
    today_.children = {DailyItemVO::fromToday(reply)};

    const QDate today = Global::nowDate().date();
    // Both ends count: on 1 May the range runs from 31 March to 30 April, which is 31 days. Today
    // is left out, as it has its own group.
    ask(GOT_HISTORY_DATA,
        {TendrelCmdStr::QRY_USER_TASK2, MyTools::myChild.operId, formatDate(today.addDays(-HISTORY_DAYS)),
         formatDate(today.addDays(-1))},
        {.type = SendCommandVO::QUEUE_SCREEN});
}

void TaskLoginNewScreen::takeHistory(const Reply& reply) {
    // Ends the loading sign for a failed history too, since today's tasks are already there to
    // show.
    showLoaded();
    // An empty month would pass for one without tasks: a failed history shows today alone.
    if (reply.failed())
        return list_->setGroups({today_});
    // Rows are appended in the order of the reply, so that order is also the order on the screen.
    for (const Reply row : reply.rows())
        history_.children.push_back(DailyItemVO::fromHistory(row));
    list_->setGroups({today_, history_});
}

} // namespace

const ScreenClass Screens::TASK_LOGIN_NEW = ScreenClass::of<TaskLoginNewScreen>();

} // namespace tendrel
