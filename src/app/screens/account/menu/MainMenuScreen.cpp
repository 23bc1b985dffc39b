/*
 * Builds the menu of the chosen child: a block that tells who it is, rows that lead to other
 * screens, and buttons for changing the child and logging out. Name and ID are at hand in
 * MyTools::myChild, but the expiry date has to be asked for. Its line therefore starts as LOADING,
 * and showExpiry overwrites it when the reply to GET_USER_INFO comes.
 */
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/MenuWidgets.h"
#include "app/state/AppStores.h"
#include "components/text/AppBitmapFontUtils.h"
#include "components/text/TendrelLabel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

using Packed = AppBitmapFontUtils;

constexpr QColor BACKDROP{0xF7, 0xF3, 0xF1};

// The rows appear in this order. Each holds the address of its screen class, which is a constant
// even though the object is defined elsewhere; initialize follows it when it builds the menu.
constexpr struct {
    const char* text;
    const char* icon;
    const ScreenClass* screen;
} ROWS[] = {
    {"学习查询", Packed::MAIN_MENU_GET_STUDY, &Screens::CHART_SELECTOR},
    {"任务记录", Packed::MAIN_MENU_TODAY_TASK, &Screens::TASK_LOGIN_NEW},
    {"口语", Packed::MAIN_MENU_ORAL, &Screens::ORAL_LIST},
    {"修改平板密码", Packed::MAIN_MENU_PAD_PASS, &Screens::MODIFY_PAD_PSW},
};

/// Who the chosen child is, and until when the account is paid for.
class ChildBlock final : public Sprite {
public:
    explicit ChildBlock(const ChildVO& child) {
        add<Image>(Packed::getBitmap(Packed::MAIN_MENU_INF_BG), HALF_SCALE);
        addPortrait({48, 40});
        add(Packed::getLabel(Packed::MAIN_MENU_LABEL, child.realName)).setPosition(MainMenuItem::TEXT_LEFT, 8);
        addDetail(37).setText("ID：" + child.operId);
        expiry_ = &addDetail(55);
        // setExpiry writes to expiry_, so the label has to exist by now.
        setExpiry(LOADING);
    }

    /// Of the date, or of what came instead.
    static constexpr auto LOADING = "加载中…";
    static constexpr auto NOT_LOADED = "加载失败";

    // The caption is put in front each time, so callers pass only what follows it.
    void setExpiry(const QString& date) { expiry_->setText("预计到期日：" + date); }

private:
    void addPortrait(QPointF center) {
        constexpr double RADIUS = 28;
        // The figure is drawn around the point 0, 0 and moved to its center as a whole at the end.
        QPainterPath disc;
        disc.addEllipse({0, 0}, RADIUS, RADIUS);
        QPainterPath shoulders;
        // This ellipse reaches from 8 to 42 downwards, past the disc's edge at 28. Intersecting it
        // with the disc cuts off what would stick out.
        shoulders.addEllipse({0, 25}, 19, 17);
        add<Shape>()
            .drawPath(disc, Palette::ACCENT_TINT)
            .drawCircle({0, -5}, 10, Palette::ACCENT)
            .drawPath(shoulders & disc, Palette::ACCENT)
            .setPosition(center);
    }

    Label& addDetail(double top) {
        auto& label = add<TendrelLabel>(12, Palette::MUTED_TEXT, Qt::AlignLeft, true);
        label.setPosition(MainMenuItem::TEXT_LEFT, top);
        return label;
    }

    Label* expiry_ = nullptr;
};

/// The "me" tab: the chosen child, the ways to the reports, and the ways out.
class MainMenuScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "MainMenuScreen";
    MainMenuScreen() : DesktopScreen(NAME) { on(GET_USER_INFO, &MainMenuScreen::showExpiry); }

private:
    static constexpr Topic<DataResultVO> GET_USER_INFO{"MainMenuScreenGetUserInfo"};

    void initialize() override;
    void showExpiry(const Reply& reply);
    void switchChild() const;
    void logOut() const;

    ChildBlock* child_ = nullptr;
};

void MainMenuScreen::initialize() {
    showTabBar(true);
    setBackdrop(BACKDROP);

    auto& list = add<MenuList>(20, 30);
    // Kept, because the reply fills in the expiry date later.
    child_ = &list.addItem<ChildBlock>(MyTools::myChild);
    auto& menu = list.addItem<MenuBlock>();
    for (const auto& row : ROWS)
        menu.addItem(row.text, row.icon, leadingTo(*row.screen));
    auto& buttons = list.addItem<MenuBlock>();
    // With a single child there is nothing to switch to.
    if (MyTools::myChildList.size() > 1)
        buttons.addButton("切换学生账号", [this] { switchChild(); });
    buttons.addButton("退出登录", [this] { logOut(); });

    // Sent once child_ is set, as showExpiry writes through it.
    ask(GET_USER_INFO, {TendrelCmdStr::GET_CUST_DATA, MyTools::myChild.operId}, {.type = SendCommandVO::QUEUE});
}

void MainMenuScreen::showExpiry(const Reply& reply) {
    if (!reply.succeeded())
        return child_->setExpiry(ChildBlock::NOT_LOADED);
    // Field 18 is taken as the date only if field 15 holds an integer. Otherwise the caption
    // stands with nothing after it, which sets this case apart from a failed request.
    const bool hasAccount = parseInteger(reply.text(15)).has_value();
    child_->setExpiry(hasAccount ? reply.text(18) : QString());
}

void MainMenuScreen::switchChild() const {
    switchTo(Screens::CHILD_SELECTOR);
    sendNotification(TendrelConst::VIEW_INIT_COMPLETE);
}

void MainMenuScreen::logOut() const {
    // Switched off before the log-out is announced, so that the account is not signed in again by
    // itself.
    setAutoLogin(false);
    sendNotification(TendrelConst::SYS_LOG_OUT);
}

} // namespace

const ScreenClass Screens::MAIN_MENU = ScreenClass::of<MainMenuScreen>();

} // namespace tendrel
