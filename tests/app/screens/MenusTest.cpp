/*
 * Drives the child selector, the main menu and the chart selector by taps and checks the screens,
 * texts and stored values that result. Picking a child asks the server for a notice count before
 * the home tab opens; a refused, late or lost count may delay that tab but must not bar it. The
 * count lives in ViewCache and the chosen child in MyTools, and both outlast a screen, so several
 * tests switch children to see what is left behind.
 */
#include "app/desktop/MainMenuItemRender.h"
#include "app/desktop/ViewManagerProxy.h"
#include "app/state/AppStores.h"
#include "app/state/MyTools.h"
#include "components/navigator/AppBaseScreen.h"
#include "framework/assets/Assets.h"
#include "framework/settings/SettingsFile.h"
#include "platform/controls/List.h"
#include "platform/display/MovieClip.h"
#include "shared/names/CoreConst.h"
#include "shared/names/TendrelConst.h"
#include "support/FullDisk.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

constexpr auto NOTICE_COUNT = TendrelCmdStr::QRY_VYR_NOTICE_CNT;
constexpr auto ELDEST = "1002 : 李思远";
constexpr auto YOUNGEST = "1004 : 李思诺";

struct ChildSelector : AppTest {
    ChildSelector() { parent.signIn(School::SEVERAL_CHILDREN_PHONE); }
};

TEST_F(ChildSelector, TakesTheFirstOfTwoQuickTapsAndOpensThatChildsHomeTab) {
    EXPECT_FALSE(parent.showsTabBar());
    server.on(NOTICE_COUNT, standin::Answer::single({3}));
    // Holding the count keeps the selector open between the two taps; otherwise the answer could
    // open the home tab before the second tap lands. One request and the ID 1004 show that the
    // second tap was ignored.
    server.hold(NOTICE_COUNT);
    parent.tap(YOUNGEST).tap(ELDEST);
    server.release(NOTICE_COUNT);
    parent.advance(2s);

    EXPECT_THAT(server.requests(NOTICE_COUNT), SizeIs(1));
    EXPECT_TRUE(parent.shows("登录账号:lisn\n学习ID:1004"));
    EXPECT_THAT(ViewCache::find<int>(TendrelConst::NOTICE_CNT), Pointee(3));
    EXPECT_TRUE(parent.shows("notifyListTips"));
}

TEST_F(ChildSelector, OpensTheHomeTabWithoutTheNoticeDotWhenTheCountIsRefused) {
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        SCOPED_TRACE(int(fault));
        server.failAlways(NOTICE_COUNT, fault);
        parent.tap(ELDEST).advance(3s);
        EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
        EXPECT_TRUE(parent.shows("登录账号:lisy\n学习ID:1002"));
        EXPECT_FALSE(parent.shows("notifyListTips"));
        // A refused count leaves no entry at all, which can be told from a stored count of 0.
        EXPECT_EQ(ViewCache::find<int>(TendrelConst::NOTICE_CNT), nullptr);
        parent.openTab("me").tap("切换学生账号").advance(1s);
    }
}

TEST_F(ChildSelector, LeadsOnToTheHomeTabWithoutTheNoticeDotWhileTheServerKeepsTheCount) {
    server.on(NOTICE_COUNT, standin::Answer::single({3}));
    server.hold(NOTICE_COUNT);
    // The wait for the count ends between four and five seconds after the tap. Until then the
    // selector stays with one MovieClip on it; afterwards the home tab opens without an answer.
    parent.tap(ELDEST).advance(4s);
    EXPECT_EQ(parent.screen(), "ChildSelectorScreen");
    EXPECT_THAT(parent.findAll<MovieClip>(), SizeIs(1));
    parent.advance(1s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");

    // An answer that comes after the wait has ended must be dropped; stored now, it would put up a
    // dot late.
    server.release(NOTICE_COUNT);
    parent.advance(2s);
    EXPECT_FALSE(parent.shows("notifyListTips"));
    EXPECT_EQ(ViewCache::find<int>(TendrelConst::NOTICE_CNT), nullptr);
    EXPECT_TRUE(parent.shows("登录账号:lisy\n学习ID:1002"));
}

// Uses a bare Parent instead of the fixture, because the login has to be remembered before launch,
// whereas the fixture signs in itself.
TEST(ChildSelectorAfterARestart, LeadsOnToTheHomeTabWhileTheServerRefusesTheCount) {
    Parent parent;
    parent.server.failAlways(NOTICE_COUNT, Fault::ErrorStatus);
    parent.rememberLogin(School::SEVERAL_CHILDREN_PHONE).launch().advance(2s);
    ASSERT_EQ(parent.screen(), "ChildSelectorScreen");
    parent.tap(YOUNGEST).advance(3s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
    EXPECT_THAT(parent.toasts(), Contains(standin::Answer::FAULT_MESSAGE));

    // And so to the main menu, where the parent can log out.
    EXPECT_TRUE(parent.openTab("me").shows("退出登录"));
}

TEST_F(ChildSelector, OpensTheHomeTabWithoutTheNoticeDotWhenTheCountIsLost) {
    server.failAlways(NOTICE_COUNT, Fault::Garbage);
    parent.tap(ELDEST).advance(5s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
    EXPECT_FALSE(parent.shows("notifyListTips"));
    EXPECT_EQ(ViewCache::find<int>(TendrelConst::NOTICE_CNT), nullptr);

    // Dropped from the queue before it went out.
    server.mend(NOTICE_COUNT);
    // The main menu's own request, held here, occupies the link, so the count that the tap asks
    // for waits in the queue, where CLEAN_SILENT_REQUESTS removes it. The selector must take that
    // removal as the end of its wait, since no answer will follow.
    server.hold(TendrelCmdStr::GET_CUST_DATA);
    parent.openTab("me").tap("切换学生账号").tap(YOUNGEST);
    Facade::core().sendNotification(CoreConst::CLEAN_SILENT_REQUESTS);
    server.release(TendrelCmdStr::GET_CUST_DATA);
    parent.advance(1s);
    EXPECT_TRUE(parent.shows("登录账号:lisn\n学习ID:1004"));
    EXPECT_FALSE(parent.shows("notifyListTips"));
}

TEST_F(ChildSelector, OpensTheNextChildsHomeTabWithoutTheFormerChildsNoticeDot) {
    // Four ways for the second child to have no count worth a dot: refused, unreadable,
    // unanswered, or 0.
    const std::function<void()> faults[] = {
        [this] { server.failNext(NOTICE_COUNT, Fault::ErrorStatus); },
        [this] { server.failAlways(NOTICE_COUNT, Fault::Garbage); },
        [this] { server.hold(NOTICE_COUNT); },
        [this] { server.on(NOTICE_COUNT, standin::Answer::single({0})); },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        // Each round first gives the elder child a count of 3, so that there is a dot and a stored
        // value which could leak to the next child.
        server.on(NOTICE_COUNT, standin::Answer::single({3}));
        parent.tap(ELDEST).advance(1s);
        ASSERT_TRUE(parent.shows("notifyListTips"));

        fault();
        // Six seconds outlast the five or so that the selector waits for a held count.
        parent.openTab("me").tap("切换学生账号").tap(YOUNGEST).advance(6s);
        EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
        EXPECT_EQ(MyTools::myChild.operId, "1004");
        EXPECT_FALSE(parent.shows("notifyListTips"));

        server.mend(NOTICE_COUNT);
        server.release(NOTICE_COUNT);
        parent.openTab("me").tap("切换学生账号").advance(1s);
    }
}

TEST_F(ChildSelector, ForgetsTheFormerChildWhenReopenedFromTheMenu) {
    parent.tap(ELDEST).advance(1s);
    parent.openTab("me").tap("切换学生账号").advance(1s);
    EXPECT_FALSE(parent.showsTabBar());
    EXPECT_EQ(ViewCache::find<int>(TendrelConst::NOTICE_CNT), nullptr);

    parent.tap(YOUNGEST).advance(1s);
    EXPECT_TRUE(parent.shows("bottom_home_down"));
    EXPECT_THAT(parent.openTab("me").texts(), IsSupersetOf({"李思诺", "ID：1004"}));
}

struct MainMenu : AppTest {
    MainMenu() { parent.signIn().openTab("me"); }
};

TEST_F(MainMenu, SaysWhileTheExpiryDateIsOnItsWayAndWhenItFailed) {
    server.hold(TendrelCmdStr::GET_CUST_DATA);
    EXPECT_TRUE(parent.openTab("home").openTab("me").shows("预计到期日：加载中…"));
    server.release(TendrelCmdStr::GET_CUST_DATA);
    for (const auto fault : {Fault::ErrorStatus, Fault::Garbage}) {
        server.failAlways(TendrelCmdStr::GET_CUST_DATA, fault);
        // Coming back from the home tab sends the request anew; ten seconds give an unreadable
        // answer time to be given up.
        parent.openTab("home").openTab("me").advance(10s);
        EXPECT_TRUE(parent.shows("预计到期日：加载失败")) << int(fault);
        server.mend(TendrelCmdStr::GET_CUST_DATA);
    }
}

TEST_F(MainMenu, ShowsTheExpiryDateOnlyBesideANumber) {
    // Field 18 holds the date and field 15 the number that decides whether it is shown. A leading
    // number is enough, so "-5天" passes, and 0 or less counts too, while "abc" leaves the label
    // bare.
    const std::pair<const char*, const char*> cases[] = {{"0", "预计到期日：2027-03-01"},
                                                         {"-5天", "预计到期日：2027-03-01"},
                                                         {"", "预计到期日："},
                                                         {"abc", "预计到期日："}};
    for (const auto& [number, label] : cases) {
        server.on(TendrelCmdStr::GET_CUST_DATA,
                  standin::Answer::single(standin::byNumber({{15, number}, {18, "2027-03-01"}})));
        EXPECT_THAT(parent.openTab("home").openTab("me").texts(), Contains(label)) << number;
    }
}

TEST_F(MainMenu, LeavesNoBacklogOfVisitsWhenItsDataIsNeverAnswered) {
    server.on(TendrelCmdStr::GET_TODAY_TASK_NUM_F, standin::Answer::rows({{"yy.W", 0, 4}, {"yy.E", 4, 0}}));
    // Opening the menu in the fixture has already asked for this data; that is forgotten here, so
    // that the 5 requests counted below belong to the visits alone.
    server.forgetRequests();
    server.failAlways(TendrelCmdStr::GET_CUST_DATA, Fault::Silence);
    for (int visit = 0; visit < 5; ++visit)
        parent.openTab("home").openTab("me");
    parent.openTab("home").advance(5s);
    // Each visit's request gave way to the next one's, and none of them is sent again.
    EXPECT_THAT(parent.texts(), Contains("50%"));
    parent.advance(5min);
    EXPECT_THAT(server.requests(TendrelCmdStr::GET_CUST_DATA), SizeIs(5));
}

TEST_F(MainMenu, OpensEachRowsScreen) {
    const std::pair<const char*, const char*> rows[] = {{"学习查询", "ChartSelectorScreen"},
                                                        {"任务记录", "TaskLoginNewScreen"},
                                                        {"口语", "OralListScreen"},
                                                        {"修改平板密码", "ModifyPadPswScreen"}};
    for (const auto& [text, screen] : rows) {
        parent.open(Screens::MAIN_MENU).tap(text).advance(1s);
        EXPECT_EQ(parent.screen(), screen);
    }
}

TEST_F(MainMenu, OpensARowAfterEightPointsOfDriftButNotAfterNine) {
    // The longer drag comes first because it leaves the menu open; the shorter one opens the row
    // and so has to end the test.
    const QPointF row = parent.the("学习查询").stageBounds().center();
    parent.drag(row, row + QPointF(0, 9));
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    parent.drag(row, row + QPointF(0, 8));
    EXPECT_EQ(parent.screen(), "ChartSelectorScreen");
}

TEST_F(MainMenu, OffersAnOnlyChildsParentNothingButToLogOut) {
    EXPECT_FALSE(parent.shows("切换学生账号"));
    parent.tap("退出登录").advance(1s);
    EXPECT_TRUE(parent.shows("loginBtn"));
    EXPECT_EQ(appSettings().getValue("autoLogin"), "0");
}

TEST_F(MainMenu, SaysWhenALogoutCannotBeKeptBecauseTheDiskIsFull) {
    {
        // The disk is full just for the logout: the guard goes with this block, before the checks.
        const FullDisk full(0);
        parent.tap("退出登录").advance(1s);
    }
    EXPECT_TRUE(parent.shows("loginBtn"));
    EXPECT_THAT(parent.toasts(), Contains(SETTINGS_NOT_SAVED));
}

TEST_F(MainMenu, LeadsThroughTheStudyMenuToEveryReport) {
    // The three level reports share one screen class, so the command is what tells them apart; the
    // other rows leave it empty.
    const struct {
        const char* text;
        const char* screen;
        QString command;
    } rows[] = {
        {"学习图表", "StudyChartTestScreen"},
        {"掌握单词", "StudyWordChartScreen"},
        {"记忆图表", "MemoryChartScreen"},
        {"学习统计", "ReadingChartScreen"},
        {"单词等级查询", "WordLevelScreen"},
        {"阅读水平查询", "ReadingLevelScreen", "USERCX.QueryTjYYR(gdgz)"},
        {"习题水平查询", "ReadingLevelScreen", "USERCX.QueryTjYYE(gdgz)"},
        {"卡片水平查询", "ReadingLevelScreen", "USERCX.QueryTjYCD(gdgz)"},
    };
    for (const auto& row : rows) {
        parent.open(Screens::CHART_SELECTOR).tap(row.text).advance(1s);
        EXPECT_EQ(parent.screen(), row.screen);
        EXPECT_FALSE(parent.showsTabBar());
        // any_cast on a pointer gives null when the screen carries data of another type, and null
        // then compares as an empty command.
        const auto* query = std::any_cast<Screens::LevelQuery>(&parent.the<AppBaseScreen>().data);
        EXPECT_EQ(query ? query->command : QString(), row.command);
    }

    parent.open(Screens::CHART_SELECTOR).back().advance(1s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    EXPECT_TRUE(parent.showsTabBar());
}

TEST_F(MainMenu, HasADrawerThatAScreensEventOpensAndWhoseTilesTakeTurnsBeingSelected) {
    // The drawer opens through an event and starts out without tiles, so the test adds two, which
    // get the indices 0 and 1.
    parent.the<AppBaseScreen>().dispatched.emit(TendrelEvent::SHOW_MAIN_MENU);
    parent.advance(1s);
    auto& drawer = parent.the<List<DrawerEntry>>();
    for (const auto* icon : {"mainMenuBtn", "tick"})
        drawer.dataProvider().append({Assets::getTendrelTexture(icon)});

    parent.tap("mainMenuBtn").tap("tick");
    EXPECT_THAT(drawer.selectedIndices(), ElementsAre(1));
    EXPECT_TRUE(parent.the("mainMenu_Item_down").stageBounds().contains(parent.the("tick").stageBounds()));

    const QPointF tile = parent.the("mainMenuBtn").stageBounds().center();
    // The finger moves one tile width aside. Lifted there it changes nothing; brought back before
    // lifting, it selects the tile, so the position at release decides.
    parent.press(tile).moveTo(tile + QPointF(MainMenuItemRender::WIDTH, 0)).release();
    EXPECT_THAT(drawer.selectedIndices(), ElementsAre(1)) << "a touch lifted off its tile selects nothing";
    parent.press(tile).moveTo(tile + QPointF(MainMenuItemRender::WIDTH, 0)).moveTo(tile).release();
    EXPECT_THAT(drawer.selectedIndices(), ElementsAre(0));
}

} // namespace
} // namespace tendrel
