#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/MenuWidgets.h"
#include "app/state/AppStores.h"
#include "app/tabbar/BottomTab.h"
#include "components/text/AppBitmapFontUtils.h"
#include "components/text/TendrelLabel.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

constexpr double GAP = 10;
/// The count only decides the notice dot: a server that keeps it keeps the parent here no longer than this.
constexpr Duration COUNT_PATIENCE = 5s;

/// A child's ID and name, in the look of a menu button.
class ChildSelectorItem final : public MenuRow {
public:
    explicit ChildSelectorItem(ChildVO child)
        : MenuRow(AppBitmapFontUtils::MAIN_MENU_BTN_BG, AppBitmapFontUtils::MAIN_MENU_BTN_DOWN_BG),
          vo(std::move(child)) {
        auto& label = add<TendrelLabel>(20, Palette::MUTED_TEXT, Qt::AlignCenter, true);
        label.setText(vo.operId + " : " + vo.realName);
        label.setSize(size());
    }

    const ChildVO vo;
};

/// Lets a parent of several children choose the one whom all other screens are about.
class ChildSelectorScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "ChildSelectorScreen";
    ChildSelectorScreen() : DesktopScreen(NAME) {
        on(TendrelConst::VIEW_INIT_COMPLETE, [] { showTabBar(false); });
        on(GET_NOTICE_CNT, &ChildSelectorScreen::openHome);
    }

private:
    static constexpr Topic<DataResultVO> GET_NOTICE_CNT{"ChildSelectorScreenGetNoticeCnt"};

    void initialize() override;
    void choose(const ChildVO& child);
    void openHome(const Reply& reply);

    bool isPending_ = false;
};

void ChildSelectorScreen::initialize() {
    ViewCache::forgetChild();
    const Header& header = addHeader({.title = "选择要查看的孩子"});
    auto& list = add<MenuList>(header.height() + GAP, GAP);
    for (const ChildVO& child : MyTools::myChildList) {
        auto& row = list.addItem<ChildSelectorItem>(child);
        row.clicked.connect(*this, [this, &row] { choose(row.vo); });
    }
}

void ChildSelectorScreen::choose(const ChildVO& child) {
    if (std::exchange(isPending_, true))
        return;
    MyTools::myChild = child;
    // The dot was the former child's: this one's shows only once their own count says so.
    MyTools::bottomTab->hideTip(BottomTab::NOTICE_TIP);
    showLoading();
    ask(GET_NOTICE_CNT, {TendrelCmdStr::QRY_VYR_NOTICE_CNT, child.operId}, {.type = SendCommandVO::QUEUE_SCREEN});
    // Ends with this screen, and so does the count's answer.
    runtime().delayedCall(*this, COUNT_PATIENCE, [this] { switchTo(Screens::TASK_DO_INF); });
}

void ChildSelectorScreen::openHome(const Reply& reply) {
    isPending_ = false;
    // The count only decides the notice dot. A server that refuses it, lost or dropped, might do so on every tap and
    // after every automatic login, and this screen has no other way on: the home tab opens without the dot.
    if (reply.succeeded()) {
        const int unread = reply.integer(1);
        ViewCache::put(TendrelConst::NOTICE_CNT, unread);
        if (unread != 0)
            MyTools::bottomTab->showTip(BottomTab::NOTICE_TIP);
    }
    switchTo(Screens::TASK_DO_INF);
}

} // namespace

const ScreenClass Screens::CHILD_SELECTOR = ScreenClass::of<ChildSelectorScreen>();

} // namespace tendrel
