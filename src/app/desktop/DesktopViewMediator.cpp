/*
 * Prepares and runs the screen a parent sees after login. Preparation is a chain of replies: the
 * latest news time first, then the notice count when there is exactly one child, and the stored
 * entry goes to reportReady at the end. Registration then builds the tab bar, the drawers and the
 * navigator and asks for the first screen. Tab presses go out as notifications, while the bar is
 * marked from SCREEN_SHOWN, so it follows what is on show and not what was pressed. Removal also
 * resets the MyTools pointers and the layer shift, which outlive this object.
 */
#include "app/desktop/DesktopViewMediator.h"

#include "app/desktop/MainMenuItemRender.h"
#include "app/desktop/ViewManagerProxy.h"
#include "app/screens/Screens.h"
#include "app/state/AppStores.h"
#include "app/tabbar/BottomTab.h"
#include "components/extensions/IJPush.h"
#include "components/extensions/IOSExtensions.h"
#include "components/navigator/ScreenManagerMediator.h"
#include "components/sound/BGMusicManagerMediator.h"
#include "components/sound/SoundRecords.h"
#include "components/text/AppBitmapFontUtils.h"
#include "framework/switching/AppLayoutUtils.h"
#include "platform/controls/Drawers.h"
#include "platform/controls/List.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelCmdStr.h"
#include "shared/names/TendrelConst.h"
#include "shared/names/WorldConst.h"

namespace tendrel {
namespace {

constexpr std::array EFFECT_SOUNDS{"newMessagetoast", "pull", "release"};
constexpr double SUPER_USER_SWIPE = 250;
constexpr double DRAWER_SHIFT = -120;

// A row's position is the index given to BottomTab::follow, so the order must match the bar's:
// "news" is 3.
constexpr struct {
    const char* type;
    const ScreenClass* screen;
} TAB_SCREENS[] = {
    {"home", &Screens::TASK_DO_INF},
    {"notify", &Screens::TENDREL_FAQ},
    {"me", &Screens::MAIN_MENU},
    {"news", &Screens::NEWS},
};

/// The switch to the desktop waits for these requests, so the queue must not drop them.
SendCommandVO awaited() {
    return {.type = SendCommandVO::QUEUE_SCREEN, .essential = true};
}

bool hasOnlyChild() {
    return MyTools::myChildList.size() == 1;
}

// The super user is tested first, because that login leaves the child list empty and would
// otherwise end at the selector. One child goes straight to the tasks; two go to the selector.
const ScreenClass& firstScreen() {
    return MyTools::IS_SU ? Screens::SUPER_USER : hasOnlyChild() ? Screens::TASK_DO_INF : Screens::CHILD_SELECTOR;
}

QString childrenNames() {
    QString names;
    for (const ChildVO& child : MyTools::myChildList)
        names += child.realName;
    return names;
}

// False means that the push service has not given its ID yet, and tells the caller to try again
// later.
bool setPushAliasIfRegistered() {
    if (MyTools::JPush->getRegistID().isEmpty())
        return false;
    MyTools::JPush->setAlias(MyTools::phoneNum);
    return true;
}

void addLeftDrawer(Drawers& drawers, ScreenNavigator& navigator) {
    auto& menu = drawers.setDrawer<List<DrawerEntry>>(Drawers::Side::Left);
    menu.setWidth(MainMenuItemRender::WIDTH);
    menu.setItemRenderer<MainMenuItemRender>();
    menu.setDataProvider({});
    navigator.dispatched.connect(drawers, [&drawers](const QString& type) {
        if (type == TendrelEvent::SHOW_MAIN_MENU)
            drawers.toggle(Drawers::Side::Left);
    });
}

} // namespace

DesktopViewMediator::DesktopViewMediator() : ScreenBaseMediator(NAME) {
    on(GET_LAST_NEWS_TIME, &DesktopViewMediator::keepNewsTime);
    on(GET_NOTICE_CNT, &DesktopViewMediator::keepNoticeCount);
    on(TendrelConst::SYS_LOG_OUT, &DesktopViewMediator::logOut);
    on(CoreConst::ERROR_REPORT, &DesktopViewMediator::showFatalError);
    // Only the address is kept, which is enough to compare it with the addresses in TAB_SCREENS.
    on(LatticeSwitcher::SCREEN_SHOWN, [this](const ScreenClass* screen) {
        shownScreen_ = screen;
        followShownScreen();
    });
}

void DesktopViewMediator::prepare(const ScreenEntry& entry) {
    // A super user has no children to ask about, so both requests are skipped and entry_ stays
    // empty.
    if (MyTools::IS_SU)
        return reportReady(entry);
    entry_ = entry;
    sendRequest(*this, Intent::Ask, GET_LAST_NEWS_TIME, {TendrelCmdStr::QRY_LATEST_PNEWS_TIME}, awaited());
}

// A failed or empty reply leaves the cache as it was, and the chain goes on, so missing news
// cannot hold up the desktop.
void DesktopViewMediator::keepNewsTime(const Reply& reply) {
    // Each row replaces the one before it, so the last one is what stays.
    if (reply.succeeded() && !reply.rows().empty())
        ViewCache::put(TendrelConst::NEWS_LAST_TIME, Reply(reply.rows().back()).text(1));
    // With several children nobody is chosen yet, so there is no one to count notices for and
    // preparation ends here. The exchange empties entry_, which marks it as reported.
    if (!hasOnlyChild())
        return reportReady(std::exchange(entry_, {}));
    MyTools::myChild = MyTools::myChildList.front();
    sendRequest(*this, Intent::Ask, GET_NOTICE_CNT, {TendrelCmdStr::QRY_VYR_NOTICE_CNT, MyTools::myChild.operId},
                awaited());
}

void DesktopViewMediator::keepNoticeCount(const Reply& reply) {
    // Without a stored entry nothing is being prepared, so the reply changes neither the cache nor
    // the screen.
    if (!entry_)
        return;
    if (reply.succeeded())
        ViewCache::put(TendrelConst::NOTICE_CNT, reply.integer(1));
    reportReady(std::exchange(entry_, {}));
}

void DesktopViewMediator::onRegister() {
    sendNotification(TendrelConst::HIDE_STARTUP_LOADING);
    startServices();
    AppBitmapFontUtils::initBitmap(childrenNames());

    // The bar comes before the navigator, because addNavigator stacks the drawers relative to
    // MyTools::bottomTab.
    auto& tabBar = view().add<BottomTab>();
    tabBar.itemSelected.connect(*this, [this](const QString& type) { openTab(type); });
    // Which gives up a screen that is still preparing, and does nothing else.
    tabBar.itemPressedAgain.connect(*this, [this](const QString& type) { switchToTab(type); });
    MyTools::bottomTab = &tabBar;
    addNavigator();
    sendNotification(LatticeSwitcher::USE_SWITCH_ANIMATION, false);
    switchTo(firstScreen());

    // A count that was never fetched and a count of 0 both leave the tip hidden; 3 shows it.
    if (const int* unread = ViewCache::find<int>(TendrelConst::NOTICE_CNT); unread && *unread != 0)
        tabBar.showTip(BottomTab::NOTICE_TIP);
    // Each in-desktop screen handles the back key itself.
    backHandle = [] {};
    if (MyTools::IS_SU)
        watchSuperUserSwipe();
    sendNotification(TendrelConst::VIEW_INIT_COMPLETE);
}

void DesktopViewMediator::onRemove() {
    ScreenBaseMediator::onRemove();
    for (const QString sound : EFFECT_SOUNDS)
        sendNotification(CoreConst::REMOVE_EFFECT_SOUND, sound);
    errorAlert_.reset();
    facade().removeMediator(ScreenManagerMediator::NAME);
    facade().removeProxy(ViewManagerProxy::NAME);
    view().disposeChildren();
    // The desktop can go while a drawer is open, and then no closed signal would bring the layer
    // back from DRAWER_SHIFT.
    AppLayoutUtils::cpuLayer().setX(0);
    // Both point at children that have just been disposed; followShownScreen tests bottomTab for
    // null.
    MyTools::bottomTab = nullptr;
    MyTools::drawers = nullptr;
}

void DesktopViewMediator::startServices() {
    BGMusicManagerMediator::canPlay = true;
    for (const QString sound : EFFECT_SOUNDS)
        sendNotification(CoreConst::LOAD_EFFECT_SOUND, {MyTools::getSoundPath(sound + ".mp3"), sound});
    IOSLibANE::getInstance();
    if (!setPushAliasIfRegistered())
        keepGetId();
}

// Tries again every second, without a limit, until the ID arrives. Each run schedules at most one
// successor, so one call from startServices keeps a single chain going.
void DesktopViewMediator::keepGetId() {
    runtime().delayedCall(*this, 1s, [this] {
        if (setPushAliasIfRegistered())
            sendNotification(Screens::HIDE_PUSH_WARNING);
        else
            keepGetId();
    });
}

void DesktopViewMediator::addNavigator() {
    auto& drawers = view().add<Drawers>();
    drawers.stackBefore(MyTools::bottomTab);
    drawers.opened.connect(*this, [] { AppLayoutUtils::cpuLayer().setX(DRAWER_SHIFT); });
    drawers.closed.connect(*this, [] { AppLayoutUtils::cpuLayer().setX(0); });
    MyTools::drawers = &drawers;
    auto& navigator = drawers.content().add<ScreenNavigator>();
    facade().registerMediator<ScreenManagerMediator>(navigator);
    addLeftDrawer(drawers, navigator);
}

void DesktopViewMediator::watchSuperUserSwipe() {
    view().setHitArea({QPointF(), stage().size()});
    view().touched.connect(*this, [this](const Touch& touch) {
        // The offset must exceed the limit: 251 switches, while 250 or a negative offset does
        // nothing.
        if (touch.phase == TouchPhase::Ended && touch.offset().x() > SUPER_USER_SWIPE)
            switchTo(Screens::SUPER_USER);
    });
}

// The notification carries the address, so the screen must outlive it; callers pass the constants
// of Screens.
void DesktopViewMediator::switchTo(const ScreenClass& screen) const {
    sendNotification(LatticeSwitcher::SWITCH_SCREEN, {.screen = &screen});
}

// A first press also announces the tab; pressing the same tab again goes to switchToTab without
// that announcement.
void DesktopViewMediator::openTab(const QString& type) {
    sendNotification(TendrelConst::SWITCH_BOTTOM_TAB, type);
    switchToTab(type);
}

void DesktopViewMediator::switchToTab(const QString& type) {
    for (const auto& tab : TAB_SCREENS)
        if (type == tab.type)
            switchTo(*tab.screen);
    // A tab's screen that waits for its data is not on show yet, and the one that is stays marked until it is.
    followShownScreen();
}

// Screens outside the table match no row and leave the mark where it was. The bar may be null,
// since SCREEN_SHOWN is heard from construction on, before onRegister makes it.
void DesktopViewMediator::followShownScreen() const {
    for (int index = 0; index < std::ssize(TAB_SCREENS); ++index)
        if (MyTools::bottomTab && TAB_SCREENS[index].screen == shownScreen_)
            MyTools::bottomTab->follow(index);
}

void DesktopViewMediator::logOut() {
    setAutoLogin(false);
    stage().lockPortrait();
    sendNotification(WorldConst::POP_SCREEN);
}

void DesktopViewMediator::showFatalError(const QString& text) {
    // The only button ends the app. Owning the alert lets onRemove close it, and a later error
    // replaces the one before.
    errorAlert_ = Alert::show(text, "系统出错", {{"OK", [] { runtime().exit(); }}}, Palette::ACCENT);
    sendNotification(TendrelConst::TENDREL_SEND_ERR, text);
}

} // namespace tendrel
