#include "app/screens/common/AnnouncingList.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/reports/today/TaskDoInfHeader.h"
#include "app/screens/reports/today/TaskDoInfSprite.h"
#include "app/screens/reports/today/TodayPanels.h"
#include "app/tabbar/BottomTab.h"
#include "components/extensions/IJPush.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

constexpr auto ON_LEAVE = "B";
constexpr auto NO_TASKS = "今天没有任务";
constexpr Topic<> START_GET_DATA{"TaskDoInfScreenStartGetData"};

/// The share of finished groups, from 0 to 1 whatever the server's figures are.
double finishRate(const std::vector<TaskSituationVO>& rows) {
    double finished = 0;
    double total = 0;
    for (const TaskSituationVO& row : rows) {
        finished += row.numFinish;
        total += double(row.numFinish) + row.numUnFinish;
    }
    return total > 0 ? std::clamp(finished / total, 0.0, 1.0) : 0;
}

bool isPushBroken() {
    if (!MyTools::JPush)
        return false;
    const QString id = MyTools::JPush->getRegistID();
    return id.isEmpty() || id == "Call Failed";
}

/// The home tab's column, which asks for the counts again when it is pulled.
class TaskDoInfList final : public AnnouncingList {
public:
    TaskDoInfList() : AnnouncingList(START_GET_DATA) {
        setSize(325, MyTools::standHeight - 50);
        setGap(5);
        setUseBottomMore(false);
        setPaddingBottom(Theme::GUTTER);
    }
};

/// The home tab: how much of today's tasks the chosen child has finished.
class TaskDoInfScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "TaskDoInfScreen";
    TaskDoInfScreen();

private:
    static constexpr Topic<DataResultVO> GET_TASK_STAT{"TaskDoInfScreenGetTaskStat"};
    static constexpr Topic<DataResultVO> GET_TASK_NUM{"TaskDoInfScreenGetTaskNum"};

    void initialize() override;
    void showPushWarning();
    void hidePushWarning();
    void explainPushWarning();
    Callback leadingAndBack(const ScreenClass& screen) const;

    void askAboutChild(Topic<DataResultVO> replyTo, const char* command) const;
    void takeState(const Reply& reply);
    void askForCounts();
    void takeCount(const Reply& reply);
    void showCountsFailed();
    void showCounts();

    QString taskStat_;
    std::vector<TaskSituationVO> finishList_;

    TaskDoInfList* list_ = nullptr;
    TaskDoInfHeader* header_ = nullptr;
    TaskDoInfSprite* badges_ = nullptr;
    Owned<PushWarning> pushWarning_;
};

TaskDoInfScreen::TaskDoInfScreen() : DesktopScreen(NAME) {
    on(GET_TASK_STAT, &TaskDoInfScreen::takeState);
    on(START_GET_DATA, &TaskDoInfScreen::askForCounts);
    on(GET_TASK_NUM, &TaskDoInfScreen::takeCount);
    on(Screens::HIDE_PUSH_WARNING, &TaskDoInfScreen::hidePushWarning);
}

void TaskDoInfScreen::initialize() {
    showTabBar(true);
    MyTools::bottomTab->selectIndex(BottomTab::HOME_TAB);

    add<NotStartedPanel>(MyTools::myChild, leadingAndBack(Screens::ASK_FOR_LEAVE)).setVisible(false);
    list_ = &add<TaskDoInfList>();
    list_->setVisible(false);
    header_ = &list_->addItem<TaskDoInfHeader>(MyTools::myChild, leadingAndBack(Screens::MODIFY_PAD_PSW));
    badges_ = &list_->addItem<TaskDoInfSprite>();
    // Where the badges come: the list, and the header with it, shows only with the first counts.
    showLoading({0, header_->height(), width(), list_->height() - header_->height()});
    // The state and then the counts: each ends within a minute, but the two may take nearly two.
    sayFailedUnlessLoadedInTime([this] { showCountsFailed(); });
    if (isPushBroken())
        showPushWarning();

    askAboutChild(GET_TASK_STAT, TendrelCmdStr::GET_TODAY_TASK_STATE);
}

void TaskDoInfScreen::showPushWarning() {
    pushWarning_ = add<PushWarning>([this] { explainPushWarning(); });
    header_->setPraiseVisible(false);
}

void TaskDoInfScreen::hidePushWarning() {
    pushWarning_.reset();
    header_->setPraiseVisible(true);
}

void TaskDoInfScreen::explainPushWarning() {
    alert("在系统设置-应用，找到tendrel并打开通知，不能解决可加微信号" + runtime().deployment().supportHandle +
              "接收推送",
          "提示", {{"ok"}});
}

Callback TaskDoInfScreen::leadingAndBack(const ScreenClass& screen) const {
    return leadingTo(screen, Screens::BackTo{&Screens::TASK_DO_INF});
}

void TaskDoInfScreen::askAboutChild(Topic<DataResultVO> replyTo, const char* command) const {
    // Dropped, a request would leave the tab blank or its list refreshing for good.
    ask(replyTo, {command, MyTools::myChild.operId}, {.type = SendCommandVO::QUEUE_SCREEN, .essential = true});
}

void TaskDoInfScreen::takeState(const Reply& reply) {
    if (reply.succeeded())
        taskStat_ = reply.text(1);
    if (taskStat_ == ON_LEAVE) {
        addChildAt(add<LeavePanel>(MyTools::myChild, leadingAndBack(Screens::MODIFY_PAD_PSW)), 0);
        return showLoaded();
    }
    // The counts may take as long again: until they come, the tab says that it could not load, not that it waits.
    if (!reply.succeeded())
        showCountsFailed();
    askForCounts();
}

void TaskDoInfScreen::askForCounts() {
    finishList_.clear();
    askAboutChild(GET_TASK_NUM, TendrelCmdStr::GET_TODAY_TASK_NUM_F);
}

void TaskDoInfScreen::takeCount(const Reply& reply) {
    // A failed answer leaves the gauge, the figures and the time as the last good one set them, so that it cannot pass
    // for a day without tasks. The list still ends its refresh, and shows to be pulled again.
    if (reply.failed()) {
        showCountsFailed();
        return list_->endRefresh();
    }
    list_->setVisible(true);
    for (const Reply row : reply.rows())
        finishList_.push_back(TaskSituationVO::fromRow(row));
    showCounts();
}

void TaskDoInfScreen::showCountsFailed() {
    list_->setVisible(true);
    if (!badges_->hasBadges())
        showLoadFailed(EmptyHint::LOAD_FAILED);
}

void TaskDoInfScreen::showCounts() {
    header_->runGauge(finishRate(finishList_));
    badges_->showItem(finishList_);
    showLoaded(badges_->hasBadges() ? "" : NO_TASKS);
    list_->endRefresh();
    header_->setTime(list_->freshTime());
}

} // namespace

const ScreenClass Screens::TASK_DO_INF = ScreenClass::of<TaskDoInfScreen>();

} // namespace tendrel
