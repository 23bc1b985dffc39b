#include "app/screens/account/admin/DiamondRow.h"
#include "app/screens/account/admin/GameTimeRow.h"
#include "app/screens/account/admin/PadRows.h"
#include "app/screens/account/admin/StudentRows.h"
#include "app/screens/account/admin/UpdateValveRow.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/state/AppStores.h"
#include "components/lists/PullToRefreshList.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

/// The super user's back office, which works on any student by a typed ID. Each row talks to the server itself.
class SuperUserScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "SuperUserScreen";
    SuperUserScreen() : DesktopScreen(NAME) {
        on(TendrelConst::VIEW_INIT_COMPLETE, [] { showTabBar(false); });
    }

private:
    void initialize() override;
    void addRows(PullToRefreshList& list);
    void logOut() const;
};

void SuperUserScreen::initialize() {
    auto& list = add<PullToRefreshList>();
    list.setY(55);
    list.setSize(325, MyTools::standHeight - 70);
    list.setGap(10);
    list.setUsePullRefresh(false);
    list.setUseBottomMore(false);
    addRows(list);
    addHeader({.title = "超级用户后台", .height = 50});
    runtime().delayedCall(*this, 1s, [] { showTabBar(false); });
}

void SuperUserScreen::addRows(PullToRefreshList& list) {
    list.addItem<TodayTasksRow>(leadingTo(Screens::TASK_DO_INF));
    list.addItem<SearchRow>();
    list.addItem<LogUploadRow>();
    list.addItem<TaskLogRow>([this](const QString& id) { switchTo(Screens::USER_LOGIN_INF, id); });
    list.addItem<ButtonRow>("请假", leadingTo(Screens::ASK_FOR_LEAVE, Screens::BackTo{&Screens::SUPER_USER}));
    list.addItem<GameTimeRow>();
    list.addItem<ForcedPasswordRow>();
    list.addItem<UpdateValveRow>();
    list.addItem<ButtonRow>("登录时间控制", [this] { dispatched.emit("SHOW_TIME_LIMIT"); });
    list.addItem<DiamondRow>();
    list.addItem<PadFlagsRow>();
    list.addItem<ButtonRow>("退出登录", [this] { logOut(); });
    list.addItemComplete();
}

void SuperUserScreen::logOut() const {
    setAutoLogin(false);
    sendNotification(TendrelConst::SYS_LOG_OUT);
}

} // namespace

const ScreenClass Screens::SUPER_USER = ScreenClass::of<SuperUserScreen>();

} // namespace tendrel
