#include "server/commands/Notices.h"

#include "app/screens/account/notices/NoticeItemRenderer.h"
#include "app/state/AppStores.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelConst.h"
#include "support/BrokenAnswers.h"
#include "support/FeedTest.h"

namespace tendrel {
namespace {

using namespace TendrelCmdStr;

struct Notices : FeedTest {
    void openWith(int count) {
        sent = &server.state<standin::Notices>().give(School::ONLY_CHILD_ID, count);
        parent.signIn().openTab("notify");
    }
    void confirm(const QString& button) {
        parent.tap(button).advance(500ms);
        parent.tap("确定").advance(1s);
    }
    // Parameters count from 1 here, so 3 picks the start out of the four that the first test
    // lists: the child, an empty one, "0" and "20".
    QStringList pageStarts() const { return parameters(QRY_VYR_NOTICE, 3); }

    // Points into the server's own list: tests add notices to it and read from it whether marks
    // and deletes arrived.
    std::vector<standin::Notice>* sent = nullptr;
};

TEST_F(Notices, ArePagedAndComeBackFromTheDetailAsTheyWereLeft) {
    parent.signIn();
    EXPECT_TRUE(parent.shows("notifyListTips"));
    server.state<standin::Notices>().give(School::ONLY_CHILD_ID, 45);
    parent.openTab("notify");
    EXPECT_FALSE(parent.shows("notifyListTips"));
    EXPECT_THAT(server.lastParameters(QRY_VYR_NOTICE), ElementsAre(School::ONLY_CHILD_ID, "", "0", "20"));

    pullPastEnd();
    parent.drag({160, 450}, {160, 200});
    const double position = list().scrollPosition();
    // 0x202020 is the title colour of an unread notice, 0x999999 that of a read one.
    EXPECT_EQ(colorOf("通知21"), QColor(0x202020));
    parent.tap("通知21").advance(1s);
    EXPECT_EQ(parent.screen(), "NoticeDetailScreen");
    EXPECT_FALSE(parent.showsTabBar());

    parent.back().advance(1s);
    EXPECT_DOUBLE_EQ(list().scrollPosition(), position);
    EXPECT_EQ(colorOf("通知21"), QColor(0x999999));
    EXPECT_TRUE(parent.showsTabBar());

    pullPastEnd();
    EXPECT_EQ(ids().size(), 45);
    // Pulling down starts over with the first page and drops the other 25 notices.
    pullDown();
    EXPECT_EQ(ids().size(), 20);
    EXPECT_THAT(pageStarts(), ElementsAre("0", "20", "40", "0"));
}

TEST_F(Notices, AreShortenedInTheListAndWholeInTheDetail) {
    const QString title(16, u'题');
    const QString content(900, u'文');
    auto& notices = server.state<standin::Notices>().give(School::ONLY_CHILD_ID, 2);
    notices[0].title = title;
    notices[0].content = content;
    // Fifteen characters is the limit, so this title stays whole while the one of 16 gets the
    // dots.
    notices[1].title = title.left(15);
    parent.signIn().openTab("notify");
    const QStringList shortened{title.left(15) + "...", content.left(35) + "...", title.left(15)};
    EXPECT_THAT(parent.drawnTexts(), IsSupersetOf(shortened));
    parent.tap("编辑").advance(1s);
    EXPECT_THAT(parent.drawnTexts(), IsSupersetOf(shortened));
    parent.tap("取消").advance(1s);

    parent.tap(title.left(15) + "...").advance(1s);
    EXPECT_THAT(parent.texts(), IsSupersetOf({title, content, QString("昨天 19:30")}));
    for (int drags = 0; drags < 4; ++drags)
        parent.drag({160, 500}, {160, 100}).advance(1s);
    EXPECT_NEAR(parent.the(content).stageBounds().bottom(), stage().size().height() - 20, 2);
}

// Lengths are counted in UTF-16 units, of which each of these emoji takes two. A cut at 3 would
// split the first one, so it is left out; a cut at 4 falls right after it.
TEST(Shortening, KeepsNoHalfOfAnEmoji) {
    EXPECT_EQ(shortened("加油👍👍", 3), "加油...");
    EXPECT_EQ(shortened("加油👍👍", 4), "加油👍...");
}

TEST_F(Notices, AreNotSkippedAfterAFailedPageOrAfterDeletes) {
    openWith(45);
    server.failNext(QRY_VYR_NOTICE, Fault::ErrorStatus);
    pullPastEnd();
    EXPECT_EQ(ids().size(), 20);

    // Two of the 20 held are deleted, so the next unseen notice, 21, has moved up to position 18
    // on the server. Asking from 20 would skip 21 and 22.
    parent.tap("编辑").tap("通知19").tap("通知20");
    confirm("item_del");
    pullPastEnd();
    EXPECT_THAT(pageStarts(), ElementsAre("0", "20", "18"));
    EXPECT_THAT(ids().mid(17, 2), ElementsAre("18", "21"));
    EXPECT_TRUE(parent.shows("编辑"));
}

TEST_F(Notices, TakeNothingFromAPageThatBreaksOffIntoTheListOrTheCache) {
    openWith(45);
    const auto cached = [] {
        return ViewCache::find<std::vector<SharedNotice>>(TendrelConst::NOTICE_LIST_DATE)->size();
    };
    // The broken next pages come first, while there are 20 notices to keep; a broken refresh
    // empties both the list and the cache.
    for (const BrokenAnswer& broken : AFTER_ROWS) {
        broken.plan(server, QRY_VYR_NOTICE, 5);
        pullPastEnd();
        parent.advance(broken.lasts);
        EXPECT_EQ(ids().size(), 20);
        EXPECT_EQ(cached(), 20);
    }
    for (const BrokenAnswer& broken : AFTER_ROWS) {
        broken.plan(server, QRY_VYR_NOTICE, 5);
        pullDown();
        parent.advance(broken.lasts);
        EXPECT_THAT(ids(), IsEmpty());
        EXPECT_EQ(cached(), 0);
        EXPECT_TRUE(parent.shows("加载失败，请下拉重试"));
    }
}

TEST_F(Notices, AreShownOnceWhenANewOneArrivesBetweenPages) {
    openWith(25);
    // The new notice pushes the others down one place, so the page from 20 begins with notice 20
    // again. That one is dropped, and 21 to 25 bring the list to 25. The new one itself appears
    // with the next pull down.
    sent->insert(sent->begin(), {"26", server.now(), "通知26", "内容26"});
    pullPastEnd();
    QStringList shown = ids();
    EXPECT_EQ(shown.removeDuplicates(), 0);
    EXPECT_EQ(shown.size(), 25);

    pullPastEnd();
    EXPECT_THAT(pageStarts(), ElementsAre("0", "20", "25"));
    EXPECT_EQ(ids().size(), 25);
    pullDown();
    ASSERT_EQ(ids().size(), 20);
    EXPECT_EQ(ids().front(), "26");
}

TEST_F(Notices, ArePulledInWhileAllAreMarkedRead) {
    openWith(3);
    server.hold(SET_NOTICE_READED);
    parent.tap("编辑").advance(1s);
    confirm("item_all_readed");
    // Arrives while the marks are still unanswered. The run must take it in as well, and sends 4
    // ahead of 3, as they stand in the refreshed list.
    sent->insert(sent->begin(), {"4", server.now(), "通知4", "内容4"});
    pullDown();
    server.release(SET_NOTICE_READED);
    parent.advance(1s);

    EXPECT_THAT(ids(), ElementsAre("4", "1", "2", "3"));
    EXPECT_THAT(parameters(SET_NOTICE_READED, 1), ElementsAre("1", "2", "4", "3"));
    EXPECT_THAT(*sent, Each(::testing::Field(&standin::Notice::isRead, true)));
    EXPECT_EQ(colorOf("通知4"), QColor(0x999999));
}

TEST_F(Notices, AreDeletedOneByOneInListOrderAndFetchedAnewAfterwards) {
    openWith(4);
    parent.tap("编辑").advance(1s);
    parent.tap("item_del").advance(500ms);
    EXPECT_FALSE(parent.shows("确定"));
    EXPECT_FALSE(parent.showsTabBar());

    // The second tap on 3 takes it out of the selection again. The deletes then follow list order,
    // 2 before 4, not the order of the taps.
    parent.tap("通知4").tap("通知3").tap("通知2").tap("通知3");
    confirm("item_del");
    EXPECT_THAT(ids(), ElementsAre("1", "3"));
    parent.tap("取消").advance(1s);
    parent.openTab("me").openTab("notify").tap("编辑").tap("全选").advance(1s);
    confirm("item_del");

    EXPECT_THAT(parameters(DEL_NOTICE, 1), ElementsAre("2", "4", "1", "3"));
    EXPECT_THAT(pageStarts(), ElementsAre("0", "0"));
    EXPECT_TRUE(parent.shows("暂无消息"));
}

TEST_F(Notices, AreAllMarkedReadButThoseThatAlreadyAre) {
    openWith(3);
    // Opening notice 2 already marks it, so the run afterwards sends 1 and 3 and leaves it out.
    parent.tap("通知2").advance(1s);
    parent.tap("backBtn").advance(1s);
    parent.tap("编辑").advance(1s);
    confirm("item_all_readed");

    EXPECT_THAT(parameters(SET_NOTICE_READED, 1), ElementsAre("2", "1", "3"));
    EXPECT_THAT(*sent, Each(::testing::Field(&standin::Notice::isRead, true)));
    EXPECT_EQ(colorOf("通知3"), QColor(0x999999));
}

TEST_F(Notices, StayAsTheyWereAndEndTheRunWhenTheServerRefuses) {
    openWith(3);
    parent.tap("编辑").tap("全选").advance(1s);
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        server.forgetRequests();
        // Just the next request of each kind is refused, so a run that went on would show as a
        // second ID. The three notices stay selected, which lets one selection serve both buttons
        // and both rounds.
        server.failNext(DEL_NOTICE, fault);
        server.failNext(SET_NOTICE_READED, fault);
        confirm("item_del");
        confirm("item_all_readed");

        EXPECT_THAT(parameters(DEL_NOTICE, 1), ElementsAre("1"));
        EXPECT_THAT(parameters(SET_NOTICE_READED, 1), ElementsAre("1"));
        EXPECT_THAT(list().selectedIndices(), SizeIs(3));
        EXPECT_EQ(colorOf("通知1"), QColor(0x202020));
    }
}

TEST_F(Notices, AreFetchedAnewWhenTheAnswerToADeleteOrAMarkWasLost) {
    openWith(3);
    for (const char* command : {DEL_NOTICE, SET_NOTICE_READED}) {
        SCOPED_TRACE(command);
        // A change is normally answered singly; the answer has to become rows before it can break
        // off after some of them.
        answerAsARow(server, command);
        AFTER_ROWS[1].plan(server, command);
        server.forgetRequests();
        parent.tap("编辑").tap("全选").advance(1s);
        confirm(command == QString(DEL_NOTICE) ? "item_del" : "item_all_readed");
        parent.advance(AFTER_ROWS[1].lasts + 5s);
        EXPECT_THAT(parent.toasts(), Contains(CHANGE_NOT_KNOWN));
        // The run went no further than the notice that it was lost on.
        const QStringList sent = parameters(command, 1);
        EXPECT_THAT(sent, Each(sent.value(0)));
        EXPECT_THAT(pageStarts(), ElementsAre("0"));
    }
    // The server had acted although its answers were lost: notice 1 is gone and notice 2 is
    // marked, as the list fetched anew shows.
    EXPECT_THAT(ids(), ElementsAre("2", "3"));
    EXPECT_EQ(colorOf("通知2"), QColor(0x999999));
}

TEST_F(Notices, OpenUnreadWhenTheMarkIsRefused) {
    openWith(1);
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        // A refused mark must not keep the detail shut, but the list then goes on showing the
        // notice as unread.
        server.failNext(SET_NOTICE_READED, fault);
        parent.tap("通知1").advance(1s);
        EXPECT_EQ(parent.screen(), "NoticeDetailScreen");
        parent.back().advance(1s);
        EXPECT_EQ(colorOf("通知1"), QColor(0x202020));
    }
}

/// Ways in which a server keeps the answer to a request from the app, as long as it likes.
const struct Holding {
    const char* how;
    void (*start)(StandInServer&, const QString& command);
    void (*end)(StandInServer&, const QString& command);
} HOLDINGS[] = {
    {"answers late", [](StandInServer& server, const QString& command) { server.hold(command); },
     [](StandInServer& server, const QString& command) { server.release(command); }},
    {"falls silent", [](StandInServer& server, const QString& command) { server.failAlways(command, Fault::Silence); },
     [](StandInServer& server, const QString& command) { server.mend(command); }},
    // A row now and then, which the test sends: rows without a pause would soon reach the app's bound in number.
    {"sends rows without end",
     [](StandInServer& server, const QString& command) {
         // As rows, which a single answer is not.
         server.on(command, [single = server.handler(command)](const standin::Request& request) {
             // The capture took the handler before on() replaced it, so this calls the former one
             // and does not call itself.
             auto answer = single(request);
             answer.isSingle = false;
             return answer;
         });
         server.failAlways(command, Fault::Trickles);
     },
     [](StandInServer& server, const QString& command) { server.mend(command); }},
    {"drops the connection and holds each login",
     [](StandInServer& server, const QString& command) {
         // The closed connection makes the app log in again, and the held login keeps it from
         // getting through, so ending this takes both a mend and a release.
         server.failAlways(command, Fault::Close);
         server.hold(CmdStr::CHK_PASSWD);
     },
     [](StandInServer& server, const QString& command) {
         server.mend(command);
         server.release(CmdStr::CHK_PASSWD);
     }},
};

TEST_F(Notices, WaitForTheirReadMarkWithoutHoldingThePersonWhateverTheServerDoes) {
    // Rows of a trickling answer go out when trickle() is called, here every ten seconds. The
    // scope belongs to the test body, so the timer lasts through all the rounds.
    Scope trickling;
    runtime().setInterval(trickling, 10s, [this] { server.trickle(); });
    openWith(2);
    for (const Holding& holding : HOLDINGS) {
        SCOPED_TRACE(holding.how);
        server.forgetRequests();
        holding.start(server, SET_NOTICE_READED);
        parent.tap("通知1").advance(5s);
        EXPECT_EQ(parent.screen(), "TendrelFAQScreen");
        // Measured in app time. The detail is still waiting for its mark, and leaving must not
        // wait with it, so each way out has to take less than a second.
        QDateTime asked = parent.now();
        parent.tap("bottom_me_up");
        EXPECT_EQ(parent.screen(), "MainMenuScreen");
        EXPECT_TRUE(parent.shows("bottom_me_down"));
        EXPECT_LT(asked.msecsTo(parent.now()), 1000);

        parent.openTab("notify").tap("通知2").advance(5s);
        asked = parent.now();
        parent.back();
        EXPECT_EQ(parent.screen(), "TendrelFAQScreen");
        EXPECT_TRUE(parent.shows("bottom_notify_down"));
        parent.tap("bottom_home_up");
        EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
        EXPECT_LT(asked.msecsTo(parent.now()), 1000);

        // Neither detail opens over the home tab once the server answers, or the app gives up; both marks go out.
        holding.end(server, SET_NOTICE_READED);
        parent.advance(40min);
        EXPECT_EQ(parent.screen(), "TaskDoInfScreen");
        EXPECT_TRUE(parent.shows("bottom_home_down"));
        EXPECT_THAT(parameters(SET_NOTICE_READED, 1), IsSupersetOf({"1", "2"}));
        // Where a round leaves the app offline, it offers to reconnect; the next round needs the
        // link back.
        if (parent.shows("重新连接"))
            parent.tap("重新连接").advance(5s);
        parent.openTab("notify");
    }
    EXPECT_THAT(*sent, Each(::testing::Field(&standin::Notice::isRead, true)));
}

TEST_F(Notices, OpenWhileAPageIsStillOnItsWay) {
    openWith(25);
    server.hold(QRY_VYR_NOTICE);
    pullPastEnd();
    // The page still holds the link, so this tap has to wait behind it and then both open the
    // detail and mark the notice.
    parent.tap("通知20");
    server.release(QRY_VYR_NOTICE);
    parent.advance(1s);

    EXPECT_EQ(parent.screen(), "NoticeDetailScreen");
    EXPECT_TRUE(sent->at(19).isRead);
}

TEST_F(Notices, CanBePulledInAfterAFailedFirstPageAlsoIntoEditMode) {
    server.failNext(QRY_VYR_NOTICE, Fault::OneByteError);
    openWith(2);
    EXPECT_TRUE(parent.shows("加载失败，请下拉重试"));

    server.hold(QRY_VYR_NOTICE);
    pullDown();
    // Edit mode begins while the list is still empty. The rows that arrive must take it on, so
    // that a tap selects notice 2 instead of opening it.
    parent.tap("编辑");
    server.release(QRY_VYR_NOTICE);
    parent.advance(1s);
    parent.tap("通知2");
    EXPECT_THAT(list().selectedIndices(), ElementsAre(1));
    EXPECT_FALSE(parent.shows("加载失败，请下拉重试"));
}

TEST_F(Notices, KeepNoMoreOfAnAnswerThanThePageThatTheyAskedFor) {
    // A server that sends every notice, whatever page is asked for.
    server.on(QRY_VYR_NOTICE, [page = server.handler(QRY_VYR_NOTICE)](standin::Request request) {
        // Field 4 is the page size. Raised to 1000, it makes the second answer run from 21 to
        // 1000, of which the app must keep 20 and end at 40.
        request.fields[4] = QByteArray::number(1'000);
        return page(request);
    });
    openWith(1'000);
    EXPECT_EQ(ids().size(), 20);
    pullPastEnd();
    EXPECT_EQ(ids().size(), 40);
    EXPECT_EQ(ids().back(), "40");
    EXPECT_THAT(pageStarts(), ElementsAre("0", "20"));
}

TEST_F(Notices, NeedOnlyAScreenfulOfRowsForTenThousand) {
    constexpr int COUNT = 10'000;
    sent = &server.state<standin::Notices>().give(School::ONLY_CHILD_ID, COUNT);
    parent.signIn();
    // As five hundred pages would have left them, which spares the test the pulls.
    std::vector<SharedNotice> shown;
    for (const standin::Notice& notice : *sent)
        shown.push_back(std::make_shared<NoticeVO>(
            NoticeVO{.id = notice.id, .title = notice.title, .time = "20250416-193000", .content = notice.content}));
    // The tab takes over a list found in the cache, so all 10,000 notices are there as soon as it
    // opens.
    ViewCache::put(TendrelConst::NOTICE_LIST_DATE, shown);
    parent.openTab("notify");
    ASSERT_EQ(list().dataProvider().size(), COUNT);
    parent.tap("编辑").tap("全选").advance(1s);
    EXPECT_THAT(list().selectedIndices(), SizeIs(COUNT));

    parent.tap("取消").tap("通知10000").advance(1s);
    parent.back().advance(1s);
    EXPECT_TRUE(parent.shows("通知10000"));
    parent.drag({160, 100}, {160, 500}).advance(1s);
    const auto isRow = [](DisplayObject* child) { return dynamic_cast<NoticeItemRenderer*>(child) != nullptr; };
    // Five to seven rows cover the screen; the other notices have no row object, although they can
    // be selected.
    EXPECT_THAT(std::ranges::count_if(list().content().childObjects(), isRow), AllOf(Ge(5), Le(7)));

    // A list at rest must not redraw, however long it is.
    const int frames = parent.framesDrawn();
    parent.advance(2s);
    EXPECT_EQ(parent.framesDrawn(), frames);
}

TEST_F(Notices, EndOnTheScreenAlsoWhenShiftedForEditing) {
    // Each text has 40 characters, so title and content are both cut. The glyphs range from wide
    // to narrow because the cut goes by number, not width, and the widest must still fit.
    const QString texts[] = {QString(40, u'文'), QString(40, u'W'), QString(40, u'8'), QString("学习8W").repeated(10)};
    auto& notices = server.state<standin::Notices>().give(School::ONLY_CHILD_ID, std::size(texts));
    QStringList drawn;
    for (size_t i = 0; i < std::size(texts); ++i) {
        notices[i].title = texts[i];
        notices[i].content = texts[i];
        drawn << shortened(texts[i], 15) << shortened(texts[i], 35);
    }
    parent.signIn().openTab("notify").tap("编辑").advance(1s);
    EXPECT_THAT(parent.drawnTexts(), IsSupersetOf(drawn));
}

TEST_F(Notices, KeepTheRefreshedPageWhenANoticeDeletedMeanwhileIsNotOnIt) {
    openWith(25);
    pullPastEnd();
    // The refresh is held across the delete, so its page arrives for a list that has meanwhile
    // changed and been scrolled to its end.
    server.hold(QRY_VYR_NOTICE);
    pullDown();
    parent.tap("编辑");
    list().scrollToEnd();
    parent.tap("通知25");
    confirm("item_del");
    server.release(QRY_VYR_NOTICE);
    parent.advance(1s);

    EXPECT_THAT(parameters(DEL_NOTICE, 1), ElementsAre("25"));
    EXPECT_EQ(sent->size(), 24);
    QStringList firstPage;
    for (int id = 1; id <= 20; ++id)
        firstPage += QString::number(id);
    // Notice 25 is not among 1 to 20; its absence must not disturb the new page, and the list has
    // to stand at its top again.
    EXPECT_EQ(ids(), firstPage);
    EXPECT_TRUE(parent.shows("通知1"));
}

} // namespace
} // namespace tendrel
