#include "app/screens/common/AnnouncingList.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/reports/situation/GoldPieces.h"
#include "app/screens/reports/situation/TaskKindLooks.h"
#include "app/screens/reports/situation/TaskSectorItem.h"
#include "app/screens/reports/situation/TaskSitListItem.h"
#include "app/tabbar/BottomTab.h"
#include "components/text/CpuToGpuTextImage.h"
#include "framework/assets/Assets.h"
#include "platform/controls/Button.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CmdStr.h"

namespace tendrel {
namespace {

constexpr Topic<> START_GET_DATA{"TaskSituationScreenStartGetData"};
constexpr auto NO_TASK = "Z";
constexpr double BAND_HEIGHT = 55;
constexpr QColor BAND_TEXT{0x91, 0x91, 0x91};

/// The finished groups of each kind, last kind first, and then all that are unfinished.
std::vector<SectorChartVO> slicesOf(const std::vector<TaskSituationVO>& kinds) {
    std::vector<SectorChartVO> slices;
    double unfinished = 0;
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        const TaskKindLook* look = taskKindLook(kind->taskType);
        slices.push_back({.percentNum = kind->numFinish, .color = look ? look->color : TaskSectorItem::COLOR});
        unfinished += kind->numUnFinish;
    }
    if (unfinished != 0)
        slices.push_back({.percentNum = truncateToInt(unfinished), .color = SectorChart::EMPTY_COLOR});
    return slices;
}

/// The panel and the rows below it.
class TaskSitList final : public AnnouncingList {
public:
    TaskSitList() : AnnouncingList(START_GET_DATA) {
        setGap(6);
        setUseBottomMore(false);
        setPaddingBottom(BottomTab::HEIGHT);
    }
};

/// The chosen child's tasks of today as a ring and as rows, under the coin and diamond balances.
class TaskSituationScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "TaskSituationScreen";
    TaskSituationScreen() : DesktopScreen(NAME) {
        on(GET_TASK_STAT, &TaskSituationScreen::takeState);
        on(GET_TASK_NUM, &TaskSituationScreen::takeCount);
        on(GET_MONEY, &TaskSituationScreen::takeCoins);
        on(GET_DIAMON, &TaskSituationScreen::takeDiamonds);
        on(START_GET_DATA, &TaskSituationScreen::load);
    }

private:
    static constexpr Topic<DataResultVO> GET_TASK_STAT{"TaskSituationScreenGetTaskStat"};
    static constexpr Topic<DataResultVO> GET_TASK_NUM{"TaskSituationScreenGetTaskNum"};
    static constexpr Topic<DataResultVO> GET_MONEY{"TaskSituationScreenGetMoney"};
    static constexpr Topic<DataResultVO> GET_DIAMON{"TaskSituationScreenGetDiamon"};

    void initialize() override;
    void addTopBand();
    Label& addBalance(const QString& icon, double x);

    void load();
    void askStep(Topic<DataResultVO> replyTo, Fields fields, unsigned type = SendCommandVO::QUEUE_SCREEN) const {
        ask(replyTo, std::move(fields), {.type = type});
    }
    void takeState(const Reply& reply);
    void takeCount(const Reply& reply);
    void takeCoins(const Reply& reply);
    void takeDiamonds(const Reply& reply);

    void updateUI();
    void takeStep(const Reply& reply);
    void showStalled();
    void showTaskInfo();
    void addGold(qint64 amount);

    // A step that fails leaves these as the load before found them.
    QString taskStat_;
    double todayAllGold_ = 0;
    int allGold_ = 0;
    int diamon_ = 0;

    // The four steps run one after another, so a load can take four times as long as one request. Once a step has
    // failed, or the load has not shown within a person's patience, the list ends its refresh and says so, while the
    // later steps go on; a pull meanwhile loads again once they have ended, so that two loads never mix.
    bool isLoadOut_ = false;
    bool isLoadWanted_ = false;
    bool hasStepFailed_ = false;

    std::vector<TaskSituationVO> finishList_;
    TaskSitList* list_ = nullptr;
    TaskSectorItem* panel_ = nullptr;
    Label* goldFigure_ = nullptr;
    Label* diamonFigure_ = nullptr;
};

void TaskSituationScreen::initialize() {
    setBackdrop(Palette::SURFACE);
    TaskSitListItem::buildFont();

    list_ = &add<TaskSitList>();
    list_->setY(BAND_HEIGHT);
    list_->setSize(MyTools::standWidth, MyTools::standHeight - BAND_HEIGHT);
    panel_ = &list_->addItem<TaskSectorItem>();
    panel_->setName("sectorItem");
    panel_->addGold.connect(*this, [this](const QString& piece) { addGold(toInt(piece)); });

    addTopBand();
    list_->startRefresh();
}

void TaskSituationScreen::addTopBand() {
    add<Quad>(MyTools::standWidth, BAND_HEIGHT, Palette::SURFACE);
    const QString caption = MyTools::myChild.realName + '(' + MyTools::myChild.operId + ')';
    add<CpuToGpuTextImage>(320, 50, caption, "", 36, BAND_TEXT, true, Qt::AlignLeft).setPosition(16, 10);
    goldFigure_ = &addBalance("goldIcon", 16);
    diamonFigure_ = &addBalance("diamonIcon", 110);

    auto& messages = add<Button>(Assets::getTendrelTexture("mainMenuBtn"));
    messages.setPosition(277, 13);
    messages.triggered.connect(*this, leadingTo(Screens::NOTIFICATION_LIST));
}

Label& TaskSituationScreen::addBalance(const QString& icon, double x) {
    add<Image>(Assets::getTendrelTexture(icon)).setPosition(x, 36);
    auto& figure =
        add<Label>("", TextFormat{.size = 18, .color = BAND_TEXT, .align = Qt::AlignLeft | Qt::AlignVCenter});
    figure.setName(icon + "Figure");
    figure.setSize(70, 20);
    figure.setPosition(x + 24, 35);
    return figure;
}

void TaskSituationScreen::load() {
    showLoaded();
    sayFailedUnlessLoadedInTime([this] { showStalled(); });
    if (isLoadOut_) {
        isLoadWanted_ = true;
        return;
    }
    isLoadOut_ = true;
    hasStepFailed_ = false;
    while (list_->numItems() > 1)
        list_->removeItemAt(list_->numItems() - 1, PullToRefreshList::Removal::Dispose);
    panel_->reSet();
    finishList_.clear();
    askStep(GET_TASK_STAT, {TendrelCmdStr::GET_TODAY_TASK_STATE, MyTools::myChild.operId});
}

// Every step goes on after a failed one, so that the list always ends its refresh.
void TaskSituationScreen::takeState(const Reply& reply) {
    takeStep(reply);
    if (reply.succeeded() && reply.size() > 1) {
        taskStat_ = reply.text(1);
        todayAllGold_ = reply.number(2);
    }
    askStep(GET_TASK_NUM, {TendrelCmdStr::GET_TODAY_TASK_NUM_F, MyTools::myChild.operId});
}

void TaskSituationScreen::takeCount(const Reply& reply) {
    takeStep(reply);
    if (reply.succeeded())
        for (const Reply row : reply.rows())
            finishList_.push_back(TaskSituationVO::fromRow(row));
    askStep(GET_MONEY, {CmdStr::SELECT_WALLET, MyTools::myChild.operId, "SYSTEM.SMONEY"});
}

void TaskSituationScreen::takeCoins(const Reply& reply) {
    takeStep(reply);
    if (reply.succeeded())
        allGold_ = reply.integer(4);
    askStep(GET_DIAMON, {CmdStr::SEL_GAME_WALLET, MyTools::myChild.operId, "SYSTEM.GAMEGOLD"},
            SendCommandVO::QUEUE | SendCommandVO::UNIQUE);
}

void TaskSituationScreen::takeDiamonds(const Reply& reply) {
    takeStep(reply);
    if (reply.succeeded() && reply.status() == Reply::OK)
        diamon_ = reply.wholeNumber(3);
    updateUI();
}

void TaskSituationScreen::takeStep(const Reply& reply) {
    if (reply.succeeded())
        return;
    hasStepFailed_ = true;
    showStalled();
}

void TaskSituationScreen::showStalled() {
    if (list_->isLoading())
        list_->endRefresh();
    // Below the panel, over whatever rows are left.
    const double top = list_->y() + panel_->height();
    showLoading({0, top, width(), list_->y() + list_->height() - BottomTab::HEIGHT - top}, WaitSign::Over::Content);
    showLoadFailed(EmptyHint::LOAD_FAILED);
}

void TaskSituationScreen::updateUI() {
    goldFigure_->setText(QString::number(allGold_));
    diamonFigure_->setText(QString::number(diamon_));
    showTaskInfo();
    for (auto kind = finishList_.rbegin(); kind != finishList_.rend(); ++kind)
        list_->addItem<TaskSitListItem>(*kind);
    isLoadOut_ = false;
    if (!hasStepFailed_)
        showLoaded();
    if (list_->isLoading())
        list_->endRefresh();
    if (std::exchange(isLoadWanted_, false))
        list_->startRefresh();
}

void TaskSituationScreen::showTaskInfo() {
    // It stays so until a good state reply, like every value that a failed step would have set.
    if (finishList_.empty()) {
        taskStat_ = NO_TASK;
        return panel_->setTips(taskStat_);
    }

    // The pieces bring today's coins back as they arrive.
    addGold(-qint64(truncateToInt(todayAllGold_)));
    panel_->setTips(taskStat_);
    panel_->doShow(slicesOf(finishList_), cutGoldInPiece(todayAllGold_));
}

void TaskSituationScreen::addGold(qint64 amount) {
    goldFigure_->setText(QString::number(parseInteger(goldFigure_->text()).value_or(0) + amount));
}

} // namespace

const ScreenClass Screens::TASK_SITUATION = ScreenClass::of<TaskSituationScreen>();

} // namespace tendrel
