/*
 * Opens the list of a pupil's recordings, taps its rows and checks what is fetched, stored, played
 * and told. A tap plays the stored copy or downloads one first, and the text of the exercise then
 * opens in a side drawer. Requests share one link and go out one after another, and the last tap
 * takes the place of an earlier one. Tests therefore set up answers and files before opening the
 * list, then hold and release answers to fix the order of events. Server, speaker and storage are
 * all examined, since a sound may play without having been fetched.
 */
#include "app/screens/common/WaitSign.h"
#include "app/screens/reports/recordings/Recording.h"
#include "app/state/MyTools.h"
#include "components/lists/PullToRefreshNewList.h"
#include "framework/link/Request.h"
#include "platform/controls/Drawers.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/state/Global.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

using standin::Answer;

constexpr auto LIST = TendrelCmdStr::QUI_USER_AMR_FILE;
constexpr auto TEXT = CmdStr::GET_YYOralByIdV2;
// The part after the user data folder, "1001/R3101-14.amr", is also the path of the stored copy,
// and 3101 is the exercise whose text is asked for.
constexpr auto LATEST = "/home/vqrt/userdata/1001/R3101-14.amr";
constexpr auto NOT_FETCHED = "录音下载失败，请稍后再试";

struct Recordings : AppTest {
    Recordings() { parent.signIn(); }

    void open() { parent.open(Screens::ORAL_LIST); }
    // Sets the answer before opening, because the list is asked for as the screen opens. Each path
    // goes into two fields of its row, and tests can tap a row by that path.
    void openWith(const QStringList& paths) {
        std::vector<Fields> rows;
        for (const QString& path : paths)
            rows.push_back({"1001", path, "", path});
        server.on(LIST, Answer::rows(rows));
        open();
    }
    // Taps a fixed point, so it works whatever the first row says.
    void tapFirstRow() { parent.tapAt({160, 70}).advance(1s); }
    auto& list() { return parent.the<PullToRefreshNewList<Recording>>(); }
    bool isLoading() { return list().status() == PullSigns::Status::Loading; }
    bool showsTheLoadingSign() { return std::ranges::any_of(parent.findAll<WaitSign>(), &WaitSign::isWaiting); }
    // Only recordings count; other sounds that the app plays are filtered out.
    QStringList played() const { return parent.speaker.files().filter(".amr"); }
};

TEST(ExerciseId, IsTheFileNameWithoutItsFirstRUpToTheDash) {
    // Only the file name counts, so the R and the dash in the folder are ignored. "R1234-5-R.amr"
    // loses its first R and is cut at the first dash, which leaves "1234".
    EXPECT_EQ(exerciseId("/R-1/R1234-5-R.amr"), "1234");
    // The first R is taken out even inside the name, and without a dash all the rest is kept.
    EXPECT_EQ(exerciseId("/a/1R2R.amr"), "12R.amr");
    // Nothing stands between the R and the dash, so the id is empty and no text can be asked for.
    EXPECT_EQ(exerciseId("/a/R-5.amr"), "");
}

TEST_F(Recordings, DownloadPlayAndOpenTheirTextAndPlayFromStorageTheSecondTime) {
    // The text is expected in field 8, and its backticks are not shown.
    server.on(TEXT, Answer::single(standin::byNumber({{8, "`Good `morning"}})));
    open();
    tapFirstRow();
    EXPECT_EQ(readFile(joinPath(Global::appDocument(), "ovu/promise/1001/R3101-14.amr")), *server.files().find(LATEST));
    EXPECT_THAT(server.lastParameters(TEXT), ElementsAre(QString::number(operatorId()), "@y.O", "3101"));
    // An assertion that ends the test here, since the next line needs a last sound to look at.
    ASSERT_THAT(played(), ElementsAre("R3101-14.amr"));
    EXPECT_FALSE(parent.speaker.last().stopped);
    EXPECT_TRUE(parent.shows("Good morning"));

    parent.tap("backBtn").advance(1s);
    EXPECT_TRUE(parent.speaker.last().stopped);
    EXPECT_FALSE(parent.shows("Good morning"));
    EXPECT_TRUE(parent.showsTabBar());

    // With the earlier requests forgotten, the second tap must show the text command alone: the
    // sound comes from storage without a download.
    server.forgetRequests();
    tapFirstRow();
    EXPECT_THAT(server.commands(), ElementsAre(TEXT));
    EXPECT_THAT(played(), SizeIs(2));
    EXPECT_FALSE(parent.showsTabBar());
}

TEST_F(Recordings, KeepPlayingWhenTheirTextFails) {
    server.failNext(TEXT, Fault::ErrorStatus);
    open();
    tapFirstRow();
    // A missing text leaves the drawer shut but must not stop the sound, which does not depend on
    // it.
    EXPECT_FALSE(MyTools::drawers->openSide());
    ASSERT_THAT(played(), SizeIs(1));
    EXPECT_FALSE(parent.speaker.last().stopped);
}

TEST_F(Recordings, PlayWithoutAskingForATextWhenTheyNameNoExercise) {
    // A stored copy lets the sound play without a download. "R-1.amr" yields an empty exercise id,
    // so the text request is left out.
    ASSERT_TRUE(writeFile(joinPath(Global::appDocument(), "ovu/promise/R-1.amr"), *server.files().find(LATEST)));
    openWith({"/home/vqrt/userdata/R-1.amr"});
    tapFirstRow();
    EXPECT_THAT(server.requests(TEXT), IsEmpty());
    EXPECT_THAT(played(), ElementsAre("R-1.amr"));
}

TEST_F(Recordings, LeaveTheDrawerOpenWhenTheirTextFindsItSo) {
    open();
    server.hold(TEXT);
    tapFirstRow();
    // Opened by hand while the text is still on its way. When the text arrives it must leave the
    // drawer open, not toggle it shut.
    MyTools::drawers->open(Drawers::Side::Right);
    parent.advance(1s);
    server.release(TEXT);
    parent.advance(1s);
    EXPECT_TRUE(MyTools::drawers->openSide());
}

TEST_F(Recordings, AreListedOnlyInAmrAndAskedForAgainOnlyByAPull) {
    // Only "a.amr" is listed: the ending is matched with its case, and it has to be the end of the
    // name.
    openWith({"a.amr", "b.AMR", "c.amr.mp3"});
    EXPECT_THAT(server.lastParameters(LIST), ElementsAre("1001", "50"));
    EXPECT_FALSE(isLoading());
    // An upward drag only scrolls. The downward one below is the pull that asks for the list
    // again.
    parent.drag({160, 400}, {160, 200}).advance(2s);
    EXPECT_THAT(server.requests(LIST), SizeIs(1));

    parent.drag({160, 100}, {160, 400}).advance(2s);
    EXPECT_THAT(server.requests(LIST), SizeIs(2));
    EXPECT_EQ(list().dataProvider().size(), 1);
    EXPECT_TRUE(parent.shows("a.amr"));
    EXPECT_FALSE(isLoading());
}

TEST_F(Recordings, KeepNoMoreThanThePageThatTheyAskedFor) {
    QStringList paths;
    for (int i = 0; i < 300; ++i)
        paths.append(QString("/home/vqrt/userdata/1001/R%1-1.amr").arg(i));
    openWith(paths);
    // The server sends 300 rows although 50 were asked for. The first 50 are kept in their order,
    // so index 49 still matches.
    ASSERT_EQ(list().dataProvider().size(), 50);
    EXPECT_EQ(list().dataProvider().at(49).path, paths[49]);
}

TEST_F(Recordings, AreListedOnceARequestThatIsOutHasEnded) {
    server.hold(TEXT);
    // Occupies the link with a request that stays unanswered, so the request for the list has to
    // wait its turn.
    sendRequest(parent, Intent::Ask, Topic<DataResultVO>{"unanswered"}, {TEXT});
    openWith({LATEST});
    EXPECT_THAT(server.requests(LIST), IsEmpty());
    server.release(TEXT);
    parent.advance(1s);
    EXPECT_THAT(server.requests(LIST), SizeIs(1));
    EXPECT_EQ(list().dataProvider().size(), 1);
    EXPECT_FALSE(isLoading());
}

TEST_F(Recordings, KeepTheirRowsThroughAPullDuringADownload) {
    server.hold(CmdStr::DOWN_USER_FILE);
    openWith({LATEST});
    auto& recordings = list();
    ASSERT_EQ(recordings.dataProvider().size(), 1);
    tapFirstRow();
    parent.drag({160, 100}, {160, 400}).advance(2s);
    // The pull cannot be served while the download holds the link, and the rows must not be
    // cleared in the meantime.
    EXPECT_EQ(recordings.dataProvider().size(), 1);

    server.release(CmdStr::DOWN_USER_FILE);
    parent.advance(2s);
    // One request from opening and one from the pull, which was postponed and not lost.
    EXPECT_THAT(server.requests(LIST), SizeIs(2));
    EXPECT_EQ(recordings.dataProvider().size(), 1);
    EXPECT_NE(recordings.status(), PullSigns::Status::Loading);
    EXPECT_THAT(played(), ElementsAre("R3101-14.amr"));
}

TEST_F(Recordings, KeepTheirRowsThroughAFailedPullAndSaySoWhenThereAreNone) {
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.failNext(LIST, fault, 1);
        openWith({LATEST});
        EXPECT_EQ(list().dataProvider().size(), 0);
        EXPECT_TRUE(parent.shows("加载失败，请下拉重试"));
        // A failed load must not be presented as an empty list, which would tell the parent that
        // there are no recordings.
        EXPECT_FALSE(parent.shows("还没有口语录音"));
        EXPECT_FALSE(isLoading());

        parent.drag({160, 100}, {160, 400}).advance(2s);
        ASSERT_EQ(list().dataProvider().size(), 1);
        EXPECT_FALSE(parent.shows("加载失败，请下拉重试"));
        // This time the pull fails with a row already on screen, and that row has to stay.
        server.failNext(LIST, fault, 1);
        parent.drag({160, 100}, {160, 400}).advance(2s);
        EXPECT_EQ(list().dataProvider().size(), 1);
        EXPECT_FALSE(isLoading());
        parent.back().advance(1s);
    }
}

TEST_F(Recordings, ShowOnlyTheTextOfTheRecordingTappedLast) {
    const QStringList paths{"/home/vqrt/userdata/1001/R11-1.amr", "/home/vqrt/userdata/1001/R22-1.amr"};
    // Both sounds are stored beforehand, so each tap plays at once and only the two texts compete.
    for (const QString& path : paths)
        ASSERT_TRUE(writeFile(joinPath(Global::appDocument(), "ovu/promise/1001/" + path.section('/', -1)),
                              *server.files().find(LATEST)));
    // The reply names the exercise that was asked for, so the screen reveals whose text it shows.
    server.on(TEXT, [](const StandInServer::Request& request) {
        return Answer::single(standin::byNumber({{8, "text of " + request.text(3)}}));
    });
    openWith(paths);
    server.hold(TEXT);
    parent.tap(paths[0]).advance(100ms);
    parent.tap(paths[1]).advance(1s);
    server.release(TEXT);
    parent.advance(1s);
    EXPECT_THAT(played(), ElementsAre("R11-1.amr", "R22-1.amr"));
    EXPECT_TRUE(parent.shows("text of 22"));
    EXPECT_FALSE(parent.shows("text of 11"));
}

TEST_F(Recordings, PlayTheOneTappedLastOnceTheDownloadThatIsOutHasEnded) {
    const QString first = LATEST;
    const QString last = "/home/vqrt/userdata/1001/R3102-13.amr";
    openWith({first, last});
    server.hold(CmdStr::DOWN_USER_FILE);
    parent.tap(first).advance(1s);
    parent.tap(last).advance(2s);
    // The first is given up at once for the last, which goes out as soon as the link is back.
    EXPECT_THAT(server.requests(CmdStr::DOWN_USER_FILE), SizeIs(2));

    server.release(CmdStr::DOWN_USER_FILE);
    parent.advance(1s);
    QStringList fetched;
    // Field 1 of a download request is the path of the file.
    for (const auto& request : server.requests(CmdStr::DOWN_USER_FILE))
        fetched.append(request.text(1));
    EXPECT_EQ(fetched.first(), first);
    EXPECT_EQ(fetched.last(), last);
    // The first recording must not start late, after the parent has chosen another.
    EXPECT_THAT(played(), ElementsAre("R3102-13.amr"));
    EXPECT_THAT(server.requests(TEXT), SizeIs(1));
    EXPECT_EQ(server.lastParameters(TEXT).value(2), "3102");
    // The one tapped first was stopped, not lost: there is nothing to tell.
    EXPECT_THAT(parent.toasts(), Not(Contains(NOT_FETCHED)));
}

TEST_F(Recordings, HoldNothingOnceTheParentHasLoggedOutDuringADownloadThatNeverEnds) {
    // The logout closes the connection, and the login that follows finds the link free.
    server.failAlways(CmdStr::DOWN_USER_FILE, Fault::Trickles);
    open();
    tapFirstRow();
    parent.back();
    parent.advance(1s);
    parent.tap("退出登录").advance(1s);
    parent.submitNumber(School::ONE_CHILD_PHONE).advance(3s);
    EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
    EXPECT_TRUE(parent.shows("单词"));
}

TEST_F(Recordings, SayWhenTheRecordingTappedCannotBeFetched) {
    // Far more than the phone holds: the download ends before its first byte is written.
    server.files().overstate(LATEST, qint64(50) << 30);
    open();
    // The second tap must fail just like the first, which shows that the failure left nothing busy
    // and no half-written copy to play.
    for (int tap = 1; tap <= 2; ++tap) {
        tapFirstRow();
        EXPECT_THAT(parent.toasts(), Contains(NOT_FETCHED));
        EXPECT_THAT(played(), IsEmpty());
        EXPECT_FALSE(Global::isBusy);
    }
}

TEST_F(Recordings, ShowTheLoadingSignOnlyWhileTheRecordingTappedLastDownloads) {
    const QString stored = "/home/vqrt/userdata/1001/R11-1.amr";
    const QByteArray sound = *server.files().find(LATEST);
    ASSERT_TRUE(writeFile(joinPath(Global::appDocument(), "ovu/promise/1001/R11-1.amr"), sound));
    // With the texts held, no drawer opens over the rows that are tapped next.
    server.hold(TEXT);
    server.hold(CmdStr::DOWN_USER_FILE);
    const QString outside = "/home/vqrt/userdata/../R2-1.amr";
    openWith({LATEST, stored, outside});
    EXPECT_FALSE(showsTheLoadingSign());
    // Another row tapped stops the download: one that plays at once, and one that is never fetched.
    for (const QString& other : {stored, outside}) {
        parent.tap(LATEST).advance(1s);
        EXPECT_TRUE(showsTheLoadingSign());
        parent.tap(other).advance(1s);
        EXPECT_FALSE(showsTheLoadingSign()) << other.toStdString();
    }

    parent.tap(LATEST).advance(1s);
    EXPECT_TRUE(showsTheLoadingSign());
    server.release(CmdStr::DOWN_USER_FILE);
    parent.advance(2s);
    // The recording that was stopped twice plays once, after its download has finally ended, and
    // the stored one played in between.
    EXPECT_THAT(played(), ElementsAre("R11-1.amr", "R3101-14.amr"));
    EXPECT_FALSE(showsTheLoadingSign());

    // Without its stored copy the recording has to be downloaded again, this time into a failure
    // that must also clear the sign.
    removePath(joinPath(Global::appDocument(), "ovu/promise/1001/R3101-14.amr"));
    server.files().overstate(LATEST, qint64(50) << 30);
    parent.tap(LATEST).advance(1s);
    EXPECT_THAT(parent.toasts(), Contains(NOT_FETCHED));
    EXPECT_FALSE(showsTheLoadingSign());
}

TEST_F(Recordings, KeepNoPageInPlaceOfASoundAndForgetAStoredCopyThatCannotBePlayed) {
    const QByteArray sound = *server.files().find(LATEST);
    const QString copy = joinPath(Global::appDocument(), "ovu/promise/1001/R3101-14.amr");
    const QByteArray page = "<html><body>Not found</body></html>";
    open();

    // The server now delivers a web page under the name of the sound. It must be turned away after
    // the download, or every later tap would find it in storage.
    server.files().add(LATEST, page);
    tapFirstRow();
    EXPECT_THAT(parent.toasts(), Contains(NOT_FETCHED));
    EXPECT_FALSE(pathExists(copy));

    // Kept before its kind was checked, or of the right kind and cut short within its first frame.
    for (const QByteArray& stored : {page, sound.left(10)}) {
        writeFile(copy, stored);
        tapFirstRow();
        EXPECT_THAT(parent.toasts(), Contains("录音无法播放，请再点一次重新下载"));
        // The unusable copy is deleted, because a stored copy is preferred to a download and would
        // otherwise block the recording for good.
        EXPECT_FALSE(pathExists(copy));
        parent.tap("backBtn").advance(1s);
    }

    // The server has the sound again, and as the bad copy is gone the next tap fetches and plays
    // it.
    server.files().add(LATEST, sound);
    tapFirstRow();
    EXPECT_EQ(readFile(copy), sound);
    EXPECT_THAT(played(), ElementsAre("R3101-14.amr"));
}

TEST_F(Recordings, AreNeitherFetchedNorPlayedFromOutsideTheirFolder) {
    // Makes the "promise" folder exist, so that a path leading out of it through ".." could really
    // reach the playable file written next.
    ASSERT_TRUE(writeFile(joinPath(Global::appDocument(), "ovu/promise/kept.amr"), ""));
    ASSERT_TRUE(writeFile(joinPath(Global::appDocument(), "ovu/R1-1.amr"), *server.files().find(LATEST)));
    // The first path would reach a file that is on the phone, the second would need a download.
    // Both must be refused.
    const QStringList paths{"/home/vqrt/userdata/../R1-1.amr", "/home/vqrt/userdata/../R2-1.amr"};
    openWith(paths);
    server.forgetRequests();
    for (const QString& path : paths)
        parent.tap(path).advance(1s);
    EXPECT_THAT(server.commands(), IsEmpty());
    EXPECT_THAT(played(), IsEmpty());
}

TEST_F(Recordings, TakeTheirOpenDrawerAndItsListenerWithThem) {
    open();
    tapFirstRow();
    ASSERT_TRUE(MyTools::drawers->openSide());
    // Another screen is opened while the drawer is still open, so the drawer has to close and the
    // sound to stop without the back button.
    parent.open(Screens::MAIN_MENU).advance(1s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
    EXPECT_FALSE(MyTools::drawers->openSide());
    EXPECT_TRUE(parent.speaker.last().stopped);

    parent.tap("任务记录").advance(1s);
    // Emitted by hand. A listener left behind by the list would react as it does when its drawer
    // closes and bring back the tab bar, which this screen does not show.
    MyTools::drawers->closed.emit();
    parent.advance(1s);
    EXPECT_FALSE(parent.showsTabBar());
}

} // namespace
} // namespace tendrel
