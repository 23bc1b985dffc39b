/*
 * Checks the screen of today's tasks, which loads step by step: the day's state with today's
 * coins, the counts for each kind, the coin balance and the diamonds. The fixture gives each step
 * a good answer; the tests then replace, hold or fail single steps, pull the list to load again,
 * and read the figures, rows and ring colours. Much of this concerns what stays on show when a
 * step fails, comes late or meets a second load. A separate test covers the cutting of a coin
 * amount into pieces, and the last one the way to the sample messages and back.
 */
#include "app/screens/common/EmptyHint.h"
#include "app/screens/reports/situation/GoldPieces.h"
#include "app/screens/reports/situation/TaskSitListItem.h"
#include "components/lists/PullToRefreshList.h"
#include "shared/names/CmdStr.h"
#include "shared/util/Patience.h"
#include "support/Parent.h"

#include <QLineF>
#include <QRegularExpression>

#include <limits>
#include <numeric>

namespace tendrel {
namespace {

using standin::Answer;

constexpr auto STATE = TendrelCmdStr::GET_TODAY_TASK_STATE;
constexpr auto COUNTS = TendrelCmdStr::GET_TODAY_TASK_NUM_F;
constexpr auto COINS = CmdStr::SELECT_WALLET;
constexpr auto DIAMONDS = CmdStr::SEL_GAME_WALLET;
constexpr QColor GREY{0xE1, 0xE1, 0xE1};

TEST(GoldPieces, AreFewAndAddUpToTheWholeCoins) {
    constexpr int MOST = std::numeric_limits<int>::max();
    const std::pair<double, int> cases[] = {
        {120, 120}, {50.5, 50}, {999.9, 999}, {1e9, 1'000'000'000}, {std::numeric_limits<double>::infinity(), MOST}};
    for (const auto& [amount, whole] : cases) {
        const auto pieces = cutGoldInPiece(amount);
        // Starts from a 64-bit zero, so pieces that add up to too much show as a wrong sum and do
        // not overflow an int. An infinite amount is expected to stop at the largest int.
        EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), qint64(0)), whole);
        EXPECT_LE(pieces.size(), MOST_GOLD_PIECES);
    }
    EXPECT_THAT(cutGoldInPiece(900), Each(AllOf(Ge(1), Le(50))));
    EXPECT_THAT(cutGoldInPiece(50), ElementsAre(50));
    // A negative amount stays in one piece and loses its fraction towards zero.
    EXPECT_THAT(cutGoldInPiece(-70.9), ElementsAre(-70));
    EXPECT_THAT(cutGoldInPiece(0.5), IsEmpty());
}

struct TaskSituation : AppTest {
    TaskSituation() {
        parent.signIn();
        server.on(STATE, Answer::single({"N", 120}));
        // A row shows its second figure over the sum of both: 1 and 2 give 2/3, 0 and 1 give 1/1.
        server.on(COUNTS, Answer::rows({{"yy.W", 1, 2}, {"yy.R", 0, 1}}));
        // The coin balance is read from field 4 of its answer, the diamonds from field 3 of
        // theirs.
        server.on(COINS, Answer::single(standin::byNumber({{4, "500.00"}})));
        server.on(DIAMONDS, Answer::single(standin::byNumber({{3, 7}})));
        // Drops the requests made by signing in, so the commands checked later start with the
        // screen's own.
        server.forgetRequests();
    }

    Parent& open() { return parent.open(Screens::TASK_SITUATION); }
    void pull() { parent.drag({160, 100}, {160, 320}).settle(); }
    QString coins() { return parent.the("goldIconFigure").visibleText(); }
    QString diamonds() { return parent.the("diamonIconFigure").visibleText(); }
    bool saysItFailed() { return parent.texts().contains(EmptyHint::LOAD_FAILED); }
    // Keeps just the texts that are wholly digits, a slash and digits, in the order shown.
    QStringList rows() { return parent.texts().filter(QRegularExpression("^\\d+/\\d+$")); }

    /// Clockwise from twelve o'clock.
    QColor ringAt(double degrees, double radius = 90) {
        // fromPolar counts anticlockwise from three o'clock, hence the 90 - degrees: 0 becomes 90,
        // which points up, and 90 becomes 0, which points right.
        return parent.colorAt(QPointF(160, 175) + QLineF::fromPolar(radius, 90 - degrees).p2());
    }
};

TEST_F(TaskSituation, AsksInOrderAndShowsTheKindsLastFirstInRingAndRows) {
    open();
    EXPECT_THAT(server.commands(), ElementsAre(STATE, COUNTS, COINS, DIAMONDS));
    EXPECT_THAT(server.lastParameters(COINS), ElementsAre(School::ONLY_CHILD_ID, "SYSTEM.SMONEY"));
    EXPECT_THAT(server.lastParameters(DIAMONDS), ElementsAre(School::ONLY_CHILD_ID, "SYSTEM.GAMEGOLD"));

    parent.advance(2s);
    EXPECT_THAT(rows(), ElementsAre("1/1", "2/3"));
    EXPECT_TRUE(parent.shows("taskSitList_title_read_00000"));
    EXPECT_EQ(diamonds(), "7");
    // The counts add up to 4, so one task takes 90 degrees. The last kind comes first with its 1
    // (0 to 90), then the other with its 2 (90 to 270), and the task left over stays grey. The
    // angles lie just beside each border.
    const std::pair<double, QColor> slices[] = {{2, 0xF7E300},   {88, 0xF7E300}, {92, 0xA8FF00},
                                                {268, 0xA8FF00}, {272, GREY},    {358, GREY}};
    for (const auto& [degrees, color] : slices) {
        EXPECT_EQ(ringAt(degrees), color) << degrees;
        // Radius 75 is inside the coloured band, so a filled disc would fail here.
        EXPECT_EQ(ringAt(degrees, 75), QColor(0xEEEEEE)) << degrees;
    }
}

TEST_F(TaskSituation, TakesEachBalanceOnceThoughItComesWithRows) {
    // The balance comes with the end of an answer that also has rows. If a row were taken for the
    // end, the next step would be asked for more than once.
    server.on(COINS, Answer::rows({{"x"}, {"y"}}, standin::byNumber({{4, "500.00"}})));
    server.on(DIAMONDS, Answer::rows({{"x"}, {"y"}}, standin::byNumber({{3, 7}})));
    open().advance(2s);
    EXPECT_THAT(server.commands(), ElementsAre(STATE, COUNTS, COINS, DIAMONDS));
    EXPECT_THAT(rows(), ElementsAre("1/1", "2/3"));
    EXPECT_EQ(diamonds(), "7");
}

TEST_F(TaskSituation, ShowsThePictureOfTheDayStateInAGreyRingWhenNothingIsCounted) {
    // A total of 0 leaves no shares to draw, so the ring has to stay grey.
    server.on(COUNTS, Answer::rows({{"za.P", 0, 0}}));
    open();
    const std::pair<QString, QString> cases[] = {{"O", "taskSit_noStart"},
                                                 {"Y", "taskSit_com"},
                                                 {"N", "taskSit_unCom"},
                                                 {"B", "taskSit_break"},
                                                 {"", "taskSit_notask"}};
    for (const auto& [state, picture] : cases) {
        server.on(STATE, Answer::single({state, 0}));
        pull();
        parent.advance(1s);
        EXPECT_TRUE(parent.shows(picture)) << picture.toStdString();
        EXPECT_THAT(rows(), ElementsAre("0/0"));
        EXPECT_EQ(ringAt(45), GREY);
    }
}

TEST_F(TaskSituation, CountsTodaysCoinsIntoTheBalanceAndThenRests) {
    // The count starts at the balance less today's coins: 500 - 120 is 380, and 500 - (-10) is
    // 510. "many" is no number and counts as 0. 1e30 is held to the largest int, and 500 -
    // 2147483647 gives -2147483147.
    const std::pair<QString, QString> cases[] = {
        {"120", "380"}, {"-10", "510"}, {"many", "500"}, {"1e30", "-2147483147"}};
    open();
    for (const auto& [today, start] : cases) {
        server.on(STATE, Answer::single({"N", today}));
        pull();
        EXPECT_EQ(coins(), start);
        parent.advance(11s);
        EXPECT_EQ(coins(), "500");
    }
    // Once the count is over, a further second must draw no frame, so nothing may be left running.
    const int frames = parent.framesDrawn();
    parent.advance(1s);
    EXPECT_EQ(parent.framesDrawn(), frames);
}

TEST_F(TaskSituation, StopsTheFlyingCoinsOnAReloadAndWhenItIsLeft) {
    server.on(STATE, Answer::single({"N", 900}));
    open();
    // Starts a second load while the coins of the first are still on their way; if those went on
    // landing, the figure would end above 500.
    pull();
    parent.advance(11s);
    EXPECT_EQ(coins(), "500");
    EXPECT_THAT(rows(), SizeIs(2));

    pull();
    // Leaves in the middle of the flight and then waits long enough for leftover coins to do their
    // harm.
    parent.tap("mainMenuBtn").advance(11s);
    EXPECT_EQ(stage().color(), QColor(0xF6F6F6));
}

TEST_F(TaskSituation, ShowsTheWholeBalanceWithoutTaskRows) {
    server.on(COUNTS, Answer::rows({}));
    EXPECT_TRUE(open().shows("taskSit_notask"));
    // No time has passed here: without task rows the balance stands at once and is not counted up
    // from 380.
    EXPECT_EQ(coins(), "500");
    EXPECT_THAT(parent.findAll<TaskSitListItem>(), IsEmpty());
}

TEST_F(TaskSituation, KeepsNoTaskAsTheDayStateUntilAStateReplyComes) {
    server.on(COUNTS, Answer::rows({}));
    open();
    server.on(COUNTS, Answer::rows({{"yy.W", 1, 2}}));
    // The load before had an empty count, which set the day to no task over the N of its state
    // reply. With no new state reply, that has to remain, even though there are rows again.
    server.failNext(STATE, Fault::ErrorStatus);
    pull();
    parent.advance(3s);
    EXPECT_THAT(rows(), ElementsAre("2/3"));
    EXPECT_TRUE(parent.shows("taskSit_notask"));

    pull();
    parent.advance(3s);
    EXPECT_TRUE(parent.shows("taskSit_unCom"));
    EXPECT_FALSE(parent.shows("taskSit_notask"));
}

TEST_F(TaskSituation, GoesOnAfterEveryFailedStepWithTheValuesOfTheLoadBefore) {
    open();
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        for (const auto* command : {STATE, COINS, DIAMONDS})
            server.failNext(command, fault);
        pull();
        // Today's 120 and the balance of 500 are both kept from the load before, so the count
        // starts at 380 again.
        EXPECT_EQ(coins(), "380");
        parent.advance(3s);
        EXPECT_EQ(coins(), "500");
        EXPECT_EQ(diamonds(), "7");
        EXPECT_TRUE(parent.shows("taskSit_unCom"));
        EXPECT_THAT(rows(), ElementsAre("1/1", "2/3"));
    }
    // Rows before a failing end are not today's tasks.
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        // One row gets through before the failure. It is thrown away, and the day is shown as
        // having no task.
        server.failNext(COUNTS, fault, 1);
        pull();
        parent.advance(3s);
        EXPECT_EQ(coins(), "500");
        EXPECT_TRUE(parent.shows("taskSit_notask"));
        EXPECT_THAT(rows(), IsEmpty());
    }

    // An answer that ends with "0M1" does not count, so its 99 must not replace the 7.
    server.on(DIAMONDS, Answer::single(standin::byNumber({{3, 99}}), "0M1"));
    pull();
    EXPECT_EQ(diamonds(), "7");
}

TEST_F(TaskSituation, SaysWithinAMinuteThatItCouldNotLoadWhileItsLaterStepsStillFill) {
    // Each step ends well within the minute, but not all of them.
    server.hold(STATE);
    server.hold(COUNTS);
    open().advance(25s);
    const auto& list = parent.the<PullToRefreshList>();
    server.release(STATE);
    // With the 25 seconds before, this stops 2 seconds short of the limit; the 3 seconds that
    // follow go past it. The limit therefore runs from the opening and is not started anew when
    // the first step ends.
    parent.advance(Patience::SCREEN - 27s);
    EXPECT_TRUE(list.isLoading());
    EXPECT_FALSE(saysItFailed());
    parent.advance(3s);
    EXPECT_FALSE(list.isLoading());
    EXPECT_TRUE(saysItFailed());

    // A pull meanwhile loads again once the steps out have ended, never mixed with them.
    pull();
    EXPECT_TRUE(list.isLoading());
    EXPECT_FALSE(saysItFailed());
    server.forgetRequests();
    server.release(COUNTS);
    parent.advance(3s);
    // The first two belong to the old load, which goes on once its counts arrive; the four of the
    // new load follow only after it has ended.
    EXPECT_THAT(server.commands(), ElementsAre(COINS, DIAMONDS, STATE, COUNTS, COINS, DIAMONDS));
    EXPECT_FALSE(list.isLoading());
    EXPECT_FALSE(saysItFailed());
    EXPECT_THAT(rows(), ElementsAre("1/1", "2/3"));
    EXPECT_EQ(diamonds(), "7");

    // A step that ends without its answer says so at once; the others still bring theirs.
    server.failNext(STATE, Fault::ErrorStatus);
    pull();
    parent.advance(3s);
    EXPECT_TRUE(saysItFailed());
    EXPECT_THAT(rows(), ElementsAre("1/1", "2/3"));
}

TEST_F(TaskSituation, LoadsInFullWhenReopenedWhileItsLastRequestIsStillOut) {
    server.hold(DIAMONDS);
    // Leaves and comes back while the last step is still out; the new opening must not be
    // swallowed by the load that is ending.
    open().tap("mainMenuBtn").tap("backBtn");
    server.release(DIAMONDS);
    parent.advance(3s);
    EXPECT_THAT(rows(), SizeIs(2));
    EXPECT_EQ(coins(), "500");
}

TEST_F(TaskSituation, LeadsToTheSampleMessagesAndBackButNotByTheBackKey) {
    // The back key leaves this screen where it is, which the tap on its button below relies on.
    open().back();
    server.forgetRequests();
    parent.tap("mainMenuBtn").advance(1s);
    parent.back();
    ASSERT_EQ(parent.screen(), "NotificationListScreen");

    const auto& list = parent.the<PullToRefreshList>();
    for (int round = 0; round < 2; ++round) {
        pull();
        parent.advance(400ms);
        // A load of the sample messages is still running after 400ms and over by 600ms.
        EXPECT_TRUE(list.isLoading());
        parent.advance(200ms);
        EXPECT_FALSE(list.isLoading());
    }
    EXPECT_EQ(list.numItems(), 25);
    // The messages come from the app itself, so neither round may have asked the server.
    EXPECT_THAT(server.requests(), IsEmpty());

    // Goes back while the list is still loading, which must not disturb the screen returned to.
    pull();
    parent.tap("backBtn").advance(1s);
    EXPECT_EQ(parent.screen(), "TaskSituationScreen");
    EXPECT_THAT(rows(), SizeIs(2));
}

} // namespace
} // namespace tendrel
