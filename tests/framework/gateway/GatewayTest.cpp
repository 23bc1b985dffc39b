/*
 * Drives the request gateway with notifications against a scripted server, and checks which
 * requests go out, wait, are replaced or are refused while another is in flight. The first group
 * of tests plays the background core by hand: a granted download is merely recorded, and the test
 * announces its end itself. The second group runs a real download whose chunk answers the test
 * lets through one at a time, so that it can place other requests between them.
 */
#include "framework/link/Conversation.h"
#include "framework/link/Packet.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/records/RecordVO.h"
#include "shared/records/RemoteFileLoadVO.h"
#include "shared/state/Global.h"
#include "support/TestDownloads.h"

namespace tendrel {
namespace {

struct Gateway : Conversation {
    // Without this command a granted download is recorded but not carried out, so it keeps the
    // gateway occupied until the test sends FILE_DOWNLOADED_CANCELED or DOWNLOAD_STOPED.
    Gateway() { background.removeCommand(CoreConst::REQUEST_FILE_DATA); }

    void download(const QString& path) { core.sendNotification(CoreConst::REQUEST_FILE_DATA, {.remotePath = path}); }

    const SendCommandVO silent{.type = SendCommandVO::SILENT};
    const std::vector<RemoteFileLoadVO>& downloads = record(CoreConst::REQUEST_FILE_DATA, background);
};

TEST_F(Gateway, RefusesASecondRequestButQueuesAnEssentialOne) {
    ask(FIRST, {ROWS});
    ask(SECOND, {ECHO, "refused"});
    EXPECT_THAT(second, ElementsAre("lost"));
    ask(THIRD, {ECHO, "essential"}, {.essential = true});
    device.advance(500ms);
    EXPECT_EQ(first, allRows);
    EXPECT_THAT(second, ElementsAre("lost"));
    EXPECT_THAT(third, ElementsAre("essential", "end"));
    EXPECT_FALSE(Global::isBusy);
}

TEST_F(Gateway, SendsTheDownloadAskedForLastOnceWhatIsOutHasEnded) {
    server.hold(ECHO);
    ask(FIRST, {ECHO, "out"});
    // One download waits at a time and a later one takes its place, so of these two the second
    // alone is granted.
    download("replaced");
    download("last");
    EXPECT_THAT(downloads, IsEmpty());
    server.release(ECHO);
    device.settle();
    EXPECT_THAT(first, ElementsAre("out", "end"));
    ASSERT_THAT(downloads, SizeIs(1));
    EXPECT_EQ(downloads[0].remotePath, "last");

    // The granted download has not been reported as ended, so this one waits although no request
    // is on the wire.
    download("behind a download");
    EXPECT_THAT(downloads, SizeIs(1));
    core.sendNotification(CoreConst::FILE_DOWNLOADED_CANCELED);
    ASSERT_THAT(downloads, SizeIs(2));
    EXPECT_EQ(downloads[1].remotePath, "behind a download");
}

// The gateway has to be free before it delivers the end. Otherwise the request made inside the
// handler would be turned away and second would hold "lost".
TEST_F(Gateway, TakesTheNextRequestFromTheHandlerOfAnEnd) {
    core.listen(*this, FIRST, [this](const Reply& reply) {
        if (reply.isEnd())
            ask(SECOND, {ECHO, reply.para<QString>()});
    });
    ask(FIRST, {ROWS}, {.para = QString("handed back")});
    device.settle();
    EXPECT_THAT(second, ElementsAre("handed back", "end"));
}

TEST_F(Gateway, AnswersASecondSilentRequestWithBusy) {
    const auto& packages = record(SECOND);
    ask(FIRST, {ROWS}, silent);
    ask(SECOND, {ECHO}, silent);
    EXPECT_TRUE(Global::isBeating);
    device.settle();
    EXPECT_FALSE(Global::isBeating);
    ASSERT_THAT(second, ElementsAre("refused"));
    // The busy answer is one package made without the server, which sees the first command alone.
    ASSERT_THAT(packages, SizeIs(1));
    EXPECT_EQ(packages[0].type, "busy");
    EXPECT_THAT(server.commands(), ElementsAre(ROWS));
}

TEST_F(Gateway, ClosesItsTraceOfARequestUnlessItAnsweredBusyOrHandedItToTheQueue) {
    const auto& records = record(CoreConst::FLOW_RECORD);
    ask(FIRST, {ROWS}, silent);
    ask(SECOND, {ECHO}, silent);
    ask(THIRD, {ECHO}, {.type = SendCommandVO::QUEUE});
    QStringList lines;
    for (const auto& line : records)
        if (line.mark == "BackgroundWorkerMediator")
            lines.append(line.cmd);
    // Three requests leave four lines. The first shows false flags and has the closing
    // "handleNotification e"; the other two find the gateway taken, show true flags and have no
    // closing line.
    EXPECT_THAT(lines, ElementsAre("handlefalsefalseCoresend1N", "handleNotification e", "handletruetrueCoresend1N",
                                   "handletruetrueCoresend1N"));
}

TEST_F(Gateway, HoldsOneRequestAndTheLastDownloadBackBehindASilentRequest) {
    server.hold(ECHO);
    ask(FIRST, {ROWS}, silent);
    download("replaced");
    download("last");
    ask(SECOND, {ECHO, "held back"});
    ask(THIRD, {ECHO, "refused"});
    // The silent request ends here and the held-back one goes out ahead of the waiting download.
    // The server still holds its answer, so no download may be granted yet.
    device.settle();
    EXPECT_THAT(downloads, IsEmpty());

    server.release(ECHO);
    device.settle();
    EXPECT_THAT(second, ElementsAre("held back", "end"));
    EXPECT_THAT(third, ElementsAre("lost"));
    ASSERT_THAT(downloads, SizeIs(1));
    EXPECT_EQ(downloads[0].remotePath, "last");

    EXPECT_TRUE(Global::isBusy);
    core.sendNotification(CoreConst::FILE_DOWNLOADED_CANCELED);
    EXPECT_FALSE(Global::isBusy);
}

// The end of the silent request frees the slot, and the handler fills it before the held-back
// request can go. That request must stay kept, neither dropped nor refused, until the download
// stops.
TEST_F(Gateway, KeepsAHeldBackRequestWhenAHandlerTakesTheSlotFirst) {
    core.listen(*this, FIRST, [this](const Reply& reply) {
        if (reply.isEnd())
            download("from the handler");
    });
    ask(FIRST, {ROWS}, silent);
    ask(SECOND, {ECHO, "held back"});
    device.settle();
    background.sendNotification(CoreConst::DOWNLOAD_STOPED);
    device.settle();
    EXPECT_THAT(second, ElementsAre("held back", "end"));
}

TEST_F(Gateway, FiltersRepeatedRowsButNeverTheEnd) {
    // The filter goes by the first field: keys 001, 001, 002 let "a" and "b" through and drop
    // "repeated". The end packet carries 001 as well, a key already seen, and must still pass, or
    // the request would not finish.
    server.on(
        ROWS,
        Answer{.rowPackets = {{"001", "a"}, {"001", "repeated"}, {"002", "b"}}, .endPacket = {"001"}, .batchSize = 1});
    ask(FIRST, {ROWS});
    device.settle();
    ask(SECOND, {ROWS}, {.doFilter = false});
    device.settle();
    EXPECT_THAT(first, ElementsAre("a", "b", "end"));
    EXPECT_THAT(second, ElementsAre("a", "repeated", "b", "end"));
}

TEST_F(Gateway, EndsARequestThatNoPacketCanHoldAsLostAndGoesOn) {
    // A field that the server made too long, sent back as it came: an answer of the server, not a fault of the app.
    EXPECT_NO_THROW(ask(FIRST, {ECHO, QString(128, u'明'), "last"}));
    // The request ends inside the call that made it. It did not reach the server either, as the
    // one ECHO counted below belongs to the second request.
    EXPECT_THAT(first, ElementsAre("lost"));
    ask(SECOND, {ECHO, "next"});
    device.settle();
    EXPECT_THAT(second, ElementsAre("next", "end"));
    EXPECT_THAT(server.commands(), ElementsAre(ECHO));
}

TEST_F(Gateway, GrantsAQuitOnceWhatIsInFlightHasStopped) {
    const int& grants = count(CoreConst::SAFETY_QUIT);
    const auto& packages = record(FIRST);
    ask(FIRST, {ROWS});
    core.sendNotification(CoreConst::REQUEST_QUIT, {});
    EXPECT_EQ(grants, 0);
    device.settle();
    EXPECT_EQ(server.messages(), "4");
    // The quit cuts the answer short after its first batch, two of five rows. The requester still
    // gets an end, in a package marked as cancelled, and then the quit is granted.
    ASSERT_THAT(first, ElementsAre("a", "b", "end"));
    ASSERT_THAT(packages, Not(IsEmpty()));
    EXPECT_TRUE(packages.back().isCanceled);
    EXPECT_EQ(grants, 1);

    const int& cancels = count(CoreConst::CANCEL_DOWNLOAD, background);
    download("running");
    // With a download running, the quit first passes a cancel to the background core. The grant
    // follows the report that it has stopped, and is the second in a count that runs through the
    // test.
    core.sendNotification(CoreConst::REQUEST_QUIT, {});
    EXPECT_EQ(cancels, 1);
    background.sendNotification(CoreConst::DOWNLOAD_STOPED);
    EXPECT_EQ(grants, 2);
}

TEST_F(Gateway, GivesUpAQueryThatNobodyWaitsForOnceAnotherWaitsAndSendsItNoMore) {
    constexpr auto SLOW = "TEST.Slow";
    const SendCommandVO queued{.type = SendCommandVO::QUEUE_SCREEN};
    // Each case pairs the way the abandoned query was sent (left) with the way the next request is
    // sent (waiting). In the last one the connection closes, so the query is being kept for a
    // resend when its screen goes.
    const struct {
        const char* what;
        Fault fault;
        SendCommandVO left, waiting;
    } cases[] = {
        {"on the wire, with a request behind it", Fault::Silence, {}, {}},
        {"on the wire, with a queued one behind it", Fault::Silence, {}, queued},
        {"sent by the queue, with a request behind it", Fault::Silence, queued, {}},
        {"sent by the queue, with a queued one behind it", Fault::Silence, queued, queued},
        {"kept for its resend, with a request behind it", Fault::Close, {}, {}},
    };
    for (const auto& [what, fault, left, waiting] : cases) {
        SCOPED_TRACE(what);
        server.forgetRequests();
        server.failNext(SLOW, fault);
        server.failNext(SLOW, Fault::Silence);
        second.clear();
        Scope screenLeft;
        sendRequest(screenLeft, Intent::Ask, FIRST, {SLOW}, left);
        device.advance(1s);
        screenLeft.clear();
        ask(SECOND, {ECHO, "looked at"}, waiting);
        // The queue looks again within its pause, and the link logs in again at once, or as it was to.
        device.advance(3s);
        EXPECT_THAT(second, ElementsAre("looked at", "end"));
        // Two minutes cover the wait for an answer, the reconnection and a request's own bound, so
        // a resend would show in the count below.
        device.advance(2min);
        EXPECT_THAT(server.requests(SLOW), SizeIs(1));
        EXPECT_FALSE(Global::isBusy);
        server.mend(SLOW);
    }
    // This list is not cleared between cases, so one check covers all five: no reply to an
    // abandoned query was delivered.
    EXPECT_THAT(first, IsEmpty());
}

TEST_F(Gateway, LetsAChangeWhoseSenderHasGoneRunItsCourse) {
    server.hold(ROWS);
    {
        Scope screenLeft;
        // Intent::Change is the difference from the queries above, which gave way within three
        // seconds. The server may already be acting on a change, so it keeps its place until the
        // answer comes.
        sendRequest(screenLeft, Intent::Change, FIRST, {ROWS});
        device.advance(1s);
    }
    ask(SECOND, {ECHO, "behind it"}, {.type = SendCommandVO::QUEUE_SCREEN});
    device.advance(5s);
    EXPECT_THAT(second, IsEmpty());
    server.release(ROWS);
    device.advance(1s);
    EXPECT_THAT(second, ElementsAre("behind it", "end"));
    EXPECT_THAT(server.requests(ROWS), SizeIs(1));
}

/// A download that would run for ever, whose chunk requests the server answers one at a time, as the test lets it.
struct SharedLink : TestDownloads {
    static constexpr auto CHUNKS = CmdStr::DOWN_USER_FILE;
    static constexpr auto ECHO = Conversation::ECHO;
    static constexpr auto REMOTE = "/home/vqrt/userdata/1001/R1-1.amr";
    // The cast comes before the shift because 50 << 30 is 53 687 091 200, which a 32-bit int
    // cannot hold.
    static constexpr qint64 FIFTY_GIB = qint64(50) << 30;

    SharedLink() {
        // Room for what the server states, so that the download runs until its screen has gone.
        device.freeBytes = 2 * FIFTY_GIB;
        server.on(ECHO, [](const standin::Request& request) { return Answer::rows({{request.text(1)}}); });
        server.files().add(REMOTE, content(10'000));
        server.files().overstate(REMOTE, FIFTY_GIB);
        // Sets the hold again at each chunk request, so that one release lets one answer through
        // and the next request finds the server holding.
        server.onRequest = [this](const standin::Request& request) {
            if (request.command() == CHUNKS)
                server.hold(CHUNKS);
        };
        // The download starts with the fixture, so a test begins with one chunk request out and
        // unanswered. Its requester is the lifetime of screen, which screen.clear() ends.
        download({.remotePath = REMOTE,
                  .localPath = "ovu/promise/R1-1.amr",
                  .requester = screen.lifetime(),
                  .downType = RemoteFileLoadVO::USER_FILE});
    }

    void answerOneChunkRequest() {
        server.release(CHUNKS);
        device.settle();
    }
    void ask(Topic<DataResultVO> replyTo, const QString& text, unsigned type = SendCommandVO::NORMAL) {
        sendRequest(screen, Intent::Ask, replyTo, {ECHO, text}, {.type = type});
    }

    Scope screen;
    QStringList& first = answer(Conversation::FIRST);
    QStringList& second = answer(Conversation::SECOND);
};

TEST_F(SharedLink, AnswersTheScreensBetweenTwoChunkRequestsAndEndsTheDownloadWhenTheyHaveGone) {
    ask(Conversation::FIRST, "asked");
    ask(Conversation::SECOND, "queued", SendCommandVO::QUEUE_SCREEN);
    device.advance(500ms);
    EXPECT_THAT(server.commands(), ElementsAre(CHUNKS));

    // An answer opens a gap before the next chunk request. The held-back request takes the first
    // gap, and the queued one takes the third, after the queue has looked again while the third
    // chunk was out.
    answerOneChunkRequest();
    EXPECT_THAT(first, ElementsAre("asked", "end"));
    EXPECT_THAT(server.commands(), ElementsAre(CHUNKS, ECHO, CHUNKS));
    // The queue tries again after its pause, and the download goes on meanwhile.
    answerOneChunkRequest();
    device.advance(500ms);
    EXPECT_THAT(server.commands(), ElementsAre(CHUNKS, ECHO, CHUNKS, CHUNKS));
    answerOneChunkRequest();
    EXPECT_THAT(second, ElementsAre("queued", "end"));
    EXPECT_THAT(server.commands(), ElementsAre(CHUNKS, ECHO, CHUNKS, CHUNKS, ECHO, CHUNKS));

    // The answer under way is still taken in, but no fifth chunk is asked for and the download
    // fails once.
    screen.clear();
    answerOneChunkRequest();
    EXPECT_THAT(server.requests(CHUNKS), SizeIs(4));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Global::isBusy);
    // Four answers of 3 * 16 084 = 48 252 bytes leave 193 008 bytes in the partial file, the one
    // that came after the screen had gone included.
    EXPECT_EQ(fileSize(inStorage("ovu/promise/R1-1.amr.000.tmp")), 4 * 3 * 16'084);
}

TEST_F(SharedLink, GivesUpAChunkAnswerAtOnceWhenItsScreenHasGoneAndAnotherWaits) {
    for (const unsigned type : {SendCommandVO::NORMAL, SendCommandVO::QUEUE_SCREEN}) {
        SCOPED_TRACE(type);
        // The first pass uses the fixture's download. That one is given up, so the second pass has
        // to start another; the screen can be used again after clear().
        if (type != SendCommandVO::NORMAL)
            download({.remotePath = REMOTE,
                      .localPath = "ovu/promise/R1-1.amr",
                      .requester = screen.lifetime(),
                      .downType = RemoteFileLoadVO::USER_FILE});
        EXPECT_THAT(server.requests(CHUNKS), SizeIs(1));
        screen.clear();
        Scope next;
        sendRequest(next, Intent::Ask, Conversation::FIRST, {ECHO, "next screen"}, {.type = type});
        // No chunk answer is released in this test, so the request gets through because the held
        // answer is given up and the link is back within this second.
        device.advance(1s);
        EXPECT_THAT(first, ElementsAre("next screen", "end"));
        EXPECT_EQ(std::exchange(failed, 0), 1);
        first.clear();
        // Not sent again after the login that followed.
        device.advance(1min);
        EXPECT_THAT(server.requests(CHUNKS), SizeIs(1));
        EXPECT_FALSE(Global::isBusy);
        server.forgetRequests();
    }
}

TEST_F(SharedLink, GivesUpAChunkAnswerAtOnceForTheNextDownloadWhenItsScreenHasGone) {
    Scope other;
    screen.clear();
    download({.remotePath = REMOTE,
              .localPath = "ovu/promise/R1-2.amr",
              .requester = other.lifetime(),
              .downType = RemoteFileLoadVO::USER_FILE});
    EXPECT_EQ(failed, 1);
    device.advance(1s);
    const auto chunks = server.requests(CHUNKS);
    ASSERT_THAT(chunks, SizeIs(2));
    EXPECT_EQ(chunks[1].integer(2), 0);
}

TEST_F(SharedLink, LetsAQueuedRequestGoBetweenTwoDownloadsOfAChain) {
    // Each picture asks for the next as it arrives, as a list of news pictures does.
    constexpr auto PICTURES = CmdStr::DOWN_HOST_FILE;
    for (int picture = 1; picture <= 3; ++picture)
        server.files().add(QString("/p/%1.png").arg(picture), content(100));
    // Takes the place of the fixture's hook: from here on picture requests set the hold again and
    // chunk requests do not.
    server.onRequest = [this, PICTURES](const standin::Request& request) {
        if (request.command() == PICTURES)
            server.hold(PICTURES);
    };
    int fetched = 0;
    // Counts before it asks, so the arrival of picture 1 asks for 2, that of 2 asks for 3, and
    // that of 3 asks for nothing.
    const auto fetchNext = [&] {
        if (++fetched <= 3)
            core.sendNotification(CoreConst::REMOTE_FILE_LOAD, {.remotePath = QString("/p/%1.png").arg(fetched),
                                                                .localPath = QString("p/%1.png").arg(fetched),
                                                                .completeNotice = DONE,
                                                                .failNotice = FAILED,
                                                                .requester = screen.lifetime()});
    };
    core.listen(*this, DONE, fetchNext);
    // Ends the fixture's own download, which would otherwise occupy the gateway. Its requests are
    // then forgotten, so that the commands checked below begin with the first picture.
    screen.clear();
    answerOneChunkRequest();
    server.forgetRequests();
    fetchNext();
    device.settle();

    ask(Conversation::FIRST, "queued", SendCommandVO::QUEUE_SCREEN);
    device.advance(1s);
    // Lets the first picture through. Its handler asks for the second at once, yet the queued
    // request has to get in between. The second picture's request sets the hold again, and the
    // chain rests there.
    server.release(PICTURES);
    device.advance(1s);
    EXPECT_THAT(first, ElementsAre("queued", "end"));
    EXPECT_THAT(server.commands(), ElementsAre(PICTURES, ECHO, PICTURES));
}

} // namespace
} // namespace tendrel
