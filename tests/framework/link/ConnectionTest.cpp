/*
 * Breaks the link to a scripted server in many ways and checks that a request ends once, that it
 * is resent at most once, and that the next request gets through. A test arms a fault, sends a
 * request and moves the simulated clock, so waits can be checked to the millisecond. Counters of
 * time-outs, logins and surrenders tell how the link recovered. Most loops run several faults over
 * one connection, so they also show that one failure leaves nothing behind for the next.
 */
#include "framework/link/Conversation.h"
#include "framework/link/SocketProxy.h"
#include "server/commands/Logins.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CmdStrPad.h"
#include "shared/state/Global.h"
#include "support/DeafListener.h"

namespace tendrel {
namespace {

struct Connection : Conversation {
    /// Expects one more of what is counted after exactly that wait.
    void expectAfter(Duration wait, const int& counter) {
        // The counter is a reference and changes while the clock moves. For a wait of 3 s it must
        // be unchanged at 2 999 ms and one higher at 3 000 ms, so the call has to come at the
        // moment the wait begins.
        const int before = counter;
        device.advance(wait - 1ms);
        EXPECT_EQ(counter, before);
        device.advance(1ms);
        EXPECT_EQ(counter, before + 1);
    }

    /// After an answer that was given up: the gateway is free, and the next request goes out once the link is back.
    void expectToGoOnWithoutResending(const QString& givenUp) {
        EXPECT_FALSE(Global::isBusy);
        second.clear();
        // Asked while the link is still down, so it is kept until the login, three seconds after
        // the loss.
        ask(SECOND, {ECHO, "next"});
        expectAfter(3s, relogins);
        EXPECT_THAT(second, ElementsAre("next", "end"));
        // Counts since the last forgetRequests(), which a caller therefore has to call before it
        // sends the request that is given up.
        EXPECT_THAT(server.requests(givenUp), SizeIs(1));
    }

    /// Just inside the wait between rows.
    static constexpr Duration ROW_WAIT = Exchange::ROW_TIMEOUT - 1s;
    /// Often enough for the five rows to come before the bound of a text answer.
    static constexpr Duration TRICKLE = Exchange::TEXT_BOUND.time / 6;

    const int& timeOuts = count(CoreConst::SOCKET_TIME_OUT);
    const int& relogins = count(CoreConst::RELOGIN_COMPLETE);
};

TEST_F(Connection, FetchesRowsAcrossBatchesHoweverTheyAreSplitAndThenRests) {
    server.failNext(ROWS, Fault::SplitBytes);
    ask(FIRST, {ROWS});
    device.settle();
    EXPECT_EQ(first, allRows);
    // Five rows in batches of two make three batches, and the server got one message for each.
    EXPECT_EQ(server.messages(), "888");
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Connection, ResendsAfterALossWithoutRepeatingRows) {
    for (const auto fault : {Fault::Close, Fault::Garbage}) {
        first.clear();
        server.failNext(ROWS, fault, 3);
        ask(FIRST, {ROWS}, streamed());
        device.settle();
        // Three rows were handed on before the loss. The resend starts from the first row again,
        // so a, b and c have to be dropped for the list to equal allRows.
        EXPECT_THAT(first, ElementsAre("a", "b", "c"));
        expectAfter(3s, relogins);
        EXPECT_EQ(first, allRows);
    }
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Connection, ResendsEveryRequestOnceHoweverOftenTheLinkIsLost) {
    for (const auto fault : {Fault::Truncated, Fault::Oversized, Fault::Silence}) {
        first.clear();
        server.failNext(ECHO, fault);
        ask(FIRST, {ECHO, "late"});
        // Armed after the request has gone out, so it meets the resend. A second loss ends the
        // request, whereas in the second half the resend is answered.
        server.failNext(ECHO, Fault::Close);
        device.advance(2min);
        EXPECT_THAT(first, ElementsAre("lost"));

        first.clear();
        server.failNext(ECHO, fault);
        ask(FIRST, {ECHO, "late"});
        device.advance(2min);
        EXPECT_THAT(first, ElementsAre("late", "end"));
    }
}

TEST_F(Connection, StartsEachAnswerCleanWhateverCameAfterTheLastEnd) {
    bool asksFromTheHandler = false;
    // A request made in the handler goes out while the end is still being handled, one made
    // afterwards when the link is at rest. In both cases the surplus bytes must not be read as
    // part of its answer.
    core.listen(*this, FIRST, [&] {
        if (asksFromTheHandler)
            ask(SECOND, {ECHO, "next"});
    });
    for (const auto fault : {Fault::EndTwice, Fault::StrayBytes}) {
        for (const bool fromTheHandler : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(fault) << (fromTheHandler ? " from the handler" : " afterwards"));
            first.clear();
            second.clear();
            server.forgetRequests();
            asksFromTheHandler = fromTheHandler;
            server.failNext(ROWS, fault);
            ask(FIRST, {ROWS});
            device.settle();
            if (!fromTheHandler)
                ask(SECOND, {ECHO, "next"});
            device.settle();
            EXPECT_EQ(first, allRows);
            EXPECT_THAT(second, ElementsAre("next", "end"));
            EXPECT_THAT(server.commands(), ElementsAre(ROWS, ECHO));
        }
    }
    // The surplus is dropped without giving up the connection.
    EXPECT_EQ(relogins, 0);
}

TEST_F(Connection, WaitsThirtySecondsForAnAnswerOrABatchAndTwentyBetweenRows) {
    // With no row the answer itself is awaited, for 30 s. After one row the batch of two is
    // incomplete, so the wait between rows applies, 20 s. After two rows the next batch is
    // awaited, again for 30 s.
    for (const auto& [rows, wait] : {std::pair{0, 30s}, {1, 20s}, {2, 30s}}) {
        first.clear();
        server.failNext(ROWS, Fault::Silence, rows);
        ask(FIRST, {ROWS});
        expectAfter(wait, timeOuts);
        expectAfter(3s, relogins);
        EXPECT_EQ(first, allRows);
    }
}

TEST_F(Connection, CountsTheTwentySecondsFromARowThatCameLate) {
    server.failNext(ROWS, Fault::Silence, 1);
    server.hold(ROWS);
    ask(FIRST, {ROWS}, streamed());
    // The row comes at 25 s. Counted from the request, the time-out would fall at 30 s; counted
    // from the row, it falls at 45 s.
    device.advance(25s);
    server.release(ROWS);
    device.settle();
    ASSERT_THAT(first, ElementsAre("a"));
    expectAfter(20s, timeOuts);
}

TEST_F(Connection, CountsTwentySecondsFromARowThatPartOfTheNextPacketFollowed) {
    server.failNext(ROWS, Fault::Truncated, 1);
    ask(FIRST, {ROWS}, streamed());
    device.settle();
    ASSERT_THAT(first, ElementsAre("a"));
    // The part of a packet does not shorten or restart the wait. Where no row came before it, the
    // table in the next test gives it 15 s.
    expectAfter(20s, timeOuts);
}

TEST_F(Connection, EndsARequestThatIsLostAgainAfterItsResendAndGoesOn) {
    // The deadline is how long the link takes to notice the fault: none for a closed connection or
    // garbage, which show at once.
    const struct {
        Fault fault;
        int afterRows;
        Duration deadline;
    } lasting[] = {
        {Fault::Garbage, 0, 0s},    {Fault::Close, 1, 0s},      {Fault::Silence, 1, 20s},   {Fault::Silence, 0, 30s},
        {Fault::Truncated, 0, 15s}, {Fault::Truncated, 3, 20s}, {Fault::Oversized, 0, 15s},
    };
    const int& failures = count(CoreConst::NETWORK_DISABLE);
    for (const auto& [fault, afterRows, deadline] : lasting) {
        SCOPED_TRACE(testing::Message() << int(fault) << " after " << afterRows);
        first.clear();
        second.clear();
        server.forgetRequests();
        server.failAlways(ROWS, fault, afterRows);
        ask(FIRST, {ROWS});
        device.settle();

        // One deadline, the reconnection, and the deadline of the resend, within the request's own bound.
        device.advance(std::min<Duration>(deadline + 3s + deadline, Exchange::REQUEST_BOUND) - 1ms);
        EXPECT_THAT(first, Not(Contains("lost")));
        device.advance(1ms);
        // Silence after one row gives 20 + 3 + 20 = 43 s, and the row, though sent twice, appears
        // once. Silence from the start would give 63 s, so there the request's own bound of about
        // a minute comes first.
        EXPECT_EQ(first, allRows.first(afterRows) << "lost");
        EXPECT_THAT(server.requests(ROWS), SizeIs(2));
        EXPECT_FALSE(Global::isBusy);

        ask(SECOND, {ECHO, "next"});
        device.advance(1min);
        EXPECT_THAT(second, ElementsAre("next", "end"));
        EXPECT_THAT(server.requests(ROWS), SizeIs(2));
        // One login before the resend and one after its loss. The request that follows uses the
        // second.
        EXPECT_THAT(server.requests(CmdStr::CHK_PASSWD), SizeIs(2));

        server.mend(ROWS);
        first.clear();
        ask(FIRST, {ROWS});
        device.settle();
        EXPECT_EQ(first, allRows);
    }
    // Seven faults with two losses each make fourteen, more than the ten failed attempts that end
    // in surrender. A login that succeeds therefore has to start the count again.
    EXPECT_EQ(failures, 0);
}

TEST_F(Connection, UsesUpItsAttemptsOnAServerThatBreaksEveryLogin) {
    const int& surrenders = count(CoreConst::NETWORK_DISABLE);
    // The connection itself succeeds each time, so an attempt has to count as failed until the
    // login is through. Otherwise the link would try for ever.
    server.failAlways(CmdStr::CHK_PASSWD, Fault::Garbage);
    server.closeConnections();
    device.advance(10min);
    EXPECT_EQ(surrenders, 1);
    EXPECT_THAT(server.requests(CmdStr::CHK_PASSWD), SizeIs(10));
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Connection, GivesUpAnAnswerThatPagesForEverAtItsBoundInRowsAndGoesOn) {
    constexpr auto PAGES = "TEST.Pages";
    std::vector<Fields> rows(200, {"row"});
    auto pages = Answer::rows(rows);
    pages.batchSize = int(rows.size());
    server.on(PAGES, pages);
    const auto& bytes = record(THIRD, background);
    // A streamed answer to the background core stops at a break until it is told to continue.
    // Without this the paging would rest after the first batch and not reach its bound.
    background.listen(*this, THIRD, [this](const DataResultVO& package) {
        if (package.isBreak)
            background.sendNotification(CoreConst::CONTINUE_SEND_REQUEST);
    });
    const struct {
        std::function<void()> send;
        std::function<bool()> isLost;
        Exchange::Bound bound;
    } requests[] = {
        {[this] { ask(FIRST, {PAGES}); }, [this] { return first.size() == 201 && first.back() == "lost"; },
         Exchange::TEXT_BOUND},
        {[this] { sendBackgroundRequest(Intent::Ask, THIRD, {PAGES}, streamed({.encode = SendCommandVO::AS_BYTES})); },
         [&] { return Reply(bytes.back()).outcome() == Outcome::Lost; }, Exchange::BYTES_BOUND},
    };
    for (const auto& [send, isLost, bound] : requests) {
        server.forgetRequests();
        server.failNext(PAGES, Fault::PagesForever);
        send();
        device.settle();
        EXPECT_TRUE(isLost());
        // One message goes out for each batch of 200 rows, so their number shows that the answer
        // was given up exactly at the bound in rows.
        EXPECT_EQ(server.messages().size(), bound.rows / std::ssize(rows));
        expectToGoOnWithoutResending(PAGES);
    }
}

TEST_F(Connection, GivesUpATextAnswerAtItsBoundInBytesThoughItsRowsAreFewAndGoesOn) {
    constexpr auto LARGE = "TEST.Large";
    constexpr int ROW_BYTES = 32'000;
    const auto rowsOf = [](qint64 bytes) { return int(bytes / ROW_BYTES); };
    server.on(LARGE, [&](const standin::Request& request) {
        return Answer::rows(std::vector<Fields>(request.integer(1), {QString(ROW_BYTES, 'x')}));
    });
    // rowsOf rounds down, so two rows fewer stay below the bound and two more pass it, even where
    // the bound is no multiple of 32 000.
    for (const int rows : {rowsOf(Exchange::TEXT_BOUND.bytes) - 2, rowsOf(Exchange::TEXT_BOUND.bytes) + 2}) {
        SCOPED_TRACE(rows);
        server.forgetRequests();
        first.clear();
        ask(FIRST, {LARGE, rows}, streamed());
        device.settle();
        // Widened before multiplying, so that the product is compared in 64 bits.
        if (rows * qint64(ROW_BYTES) < Exchange::TEXT_BOUND.bytes) {
            EXPECT_EQ(first.size(), rows + 1);
            EXPECT_EQ(first.back(), "end");
            continue;
        }
        EXPECT_LT(first.size(), rows);
        EXPECT_EQ(first.back(), "lost");
        expectToGoOnWithoutResending(LARGE);
    }
}

TEST_F(Connection, GivesUpAnAnswerThatTricklesAtItsBoundInTimeAndGoesOn) {
    server.failNext(ROWS, Fault::Trickles);
    ask(FIRST, {ROWS}, streamed());
    Duration waited = 0s;
    // Rows come at intervals of a sixth of the bound, each inside the wait between rows. All five
    // are there before the bound is reached, so nothing but the bound can end the answer.
    for (; waited + TRICKLE < Exchange::TEXT_BOUND.time; waited += TRICKLE) {
        device.advance(TRICKLE);
        server.trickle();
    }
    device.advance(Exchange::TEXT_BOUND.time - waited - 1ms);
    EXPECT_THAT(first, AllOf(SizeIs(5), Not(Contains("lost"))));
    device.advance(1ms);
    ASSERT_THAT(first, Not(IsEmpty()));
    EXPECT_EQ(first.back(), "lost");
    expectToGoOnWithoutResending(ROWS);
}

TEST_F(Connection, GivesUpADownloadAnswerThatTricklesBelowItsLeastRateAndGoesOnEveryTime) {
    const auto& packages = record(THIRD, background);
    const int& surrenders = count(CoreConst::NETWORK_DISABLE);
    const auto isLost = [&] { return !packages.empty() && Reply(packages.back()).outcome() == Outcome::Lost; };
    server.failAlways(ROWS, Fault::TricklesBytes);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        server.forgetRequests();
        // The record keeps the packages of earlier attempts, whose last one is lost as well. A
        // loss counts for this attempt only if the record has grown since here.
        const auto before = packages.size();
        sendBackgroundRequest(Intent::Ask, THIRD, {ROWS}, streamed({.encode = SendCommandVO::AS_BYTES}));
        // A few bytes each time, always inside the wait between bytes, and far below the least rate.
        constexpr Duration PAUSE = Exchange::DATA_TIMEOUT - 5s;
        Duration waited = 0s;
        for (; waited + PAUSE < LeastRate::WINDOW; waited += PAUSE) {
            device.advance(PAUSE);
            server.trickle();
        }
        device.settle();
        EXPECT_FALSE(packages.size() > before && isLost());
        // Completes the window over which the rate is measured; up to here the answer had to go
        // on, however slow it was.
        device.advance(LeastRate::WINDOW - waited);
        server.trickle();
        device.settle();
        EXPECT_TRUE(packages.size() > before && isLost());
        expectToGoOnWithoutResending(ROWS);
    }
    EXPECT_EQ(surrenders, 0);
}

TEST_F(Connection, EndsEachRequestOnceAndGoesOnWhenTheServerRepeatsAnAnswersFaultEveryTime) {
    const int& surrenders = count(CoreConst::NETWORK_DISABLE);
    const struct {
        Fault fault;
        QStringList answer;
    } lasting[] = {
        {Fault::EndTwice, allRows},
        {Fault::StrayBytes, allRows},
        // The end that gives it up carries the rows, each once, and says that it was lost.
        {Fault::PagesForever, {"a", "b", "c", "d", "e", "lost"}},
        {Fault::Trickles, {"a", "b", "c", "d", "e", "lost"}},
    };
    for (const auto& [fault, answer] : lasting) {
        SCOPED_TRACE(int(fault));
        server.failAlways(ROWS, fault);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            first.clear();
            second.clear();
            server.forgetRequests();
            ask(FIRST, {ROWS});
            // A trickle's rows come well inside the wait between them, until the bound ends the answer.
            for (Duration waited = 0s;
                 waited < Exchange::TEXT_BOUND.time + 1s && !first.contains("lost") && first != allRows;
                 waited += TRICKLE) {
                // Feeds the one fault that needs it. The loop ends as soon as an answer is
                // complete or lost.
                server.trickle();
                device.advance(TRICKLE);
            }
            EXPECT_EQ(first, answer);
            // An answer given up at its bound is not asked for again, as it would run into the
            // same bound.
            EXPECT_THAT(server.requests(ROWS), SizeIs(1));

            ask(SECOND, {ECHO, "next"});
            device.advance(1min);
            EXPECT_THAT(second, ElementsAre("next", "end"));
            EXPECT_FALSE(Global::isBusy);
        }
        server.mend(ROWS);
    }
    EXPECT_EQ(surrenders, 0);
}

TEST_F(Connection, EndsEveryRequestWithinAMinuteWhateverTheServerDoesAndGoesOn) {
    using standin::Logins;
    // The request is looked at every 250 ms, so the checks below allow three steps, 750 ms, either
    // side of the minute.
    constexpr Duration STEP = 250ms;
    const auto trickling = [this] { server.trickle(); };
    const struct {
        const char* what;
        std::function<void()> fault;
        std::function<void()> eachStep;
        bool isQueuedBehindAnother = false;
    } cases[] = {
        {"falls silent, and again at the resend", [this] { server.failAlways(ROWS, Fault::Silence); }},
        {"trickles its rows", [this] { server.failAlways(ROWS, Fault::Trickles); }, trickling},
        {"drops the connection and never answers a login",
         [this] {
             server.failAlways(CmdStr::CHK_PASSWD, Fault::Silence);
             server.closeConnections();
         }},
        {"drops the connection and refuses every login",
         [this] {
             server.state<Logins>().refuse("M05", Logins::ALWAYS);
             server.closeConnections();
         }},
        {"keeps silent on the request that the queued one waits for",
         [this] { server.failAlways(ECHO, Fault::Silence); },
         {},
         true},
    };
    for (const auto& [what, fault, eachStep, isQueuedBehindAnother] : cases) {
        SCOPED_TRACE(what);
        // A case may leave the link logged out, so the next one starts from a fresh login.
        signIn();
        first.clear();
        fault();
        device.settle();
        // The queued request waits behind one that gets no answer. Its minute counts from the
        // moment it was asked, not from when it could be sent.
        if (isQueuedBehindAnother)
            ask(SECOND, {ECHO, "ahead"});
        ask(FIRST, {ROWS}, {.type = isQueuedBehindAnother ? SendCommandVO::QUEUE_SCREEN : SendCommandVO::NORMAL});
        Duration waited = 0ms;
        // The limit of ten minutes makes a request that does not end fail the checks instead of
        // hanging the test.
        for (; first.isEmpty() && waited < 10min; waited += STEP) {
            device.advance(STEP);
            if (eachStep)
                eachStep();
        }
        EXPECT_THAT(first, Contains("lost"));
        // The lower limit matters too: a request must not be given up well before its minute is
        // over.
        EXPECT_GT(waited, 1min - STEP * 3);
        EXPECT_LE(waited, 1min + STEP * 3);

        server.mend(ROWS);
        server.mend(ECHO);
        server.mend(CmdStr::CHK_PASSWD);
        server.state<Logins>().stopRefusing();
        // Gives the link time to recover after the faults are lifted, so that no attempt of this
        // case reaches into the next.
        device.advance(10min);
    }
}

TEST_F(Connection, TakesSilenceAsTheAnswerOfTheRealTimeQuery) {
    const auto& packages = record(FIRST);
    server.failNext(CmdStr::QRY_REAL_TIME_INF_V2, Fault::Silence);
    ask(FIRST, {CmdStr::QRY_REAL_TIME_INF_V2});
    device.advance(30s);
    // Other requests count a time-out after these 30 s and are sent again. For this query the
    // silence is a proper end, made up locally with type "C" and status "!!!".
    ASSERT_THAT(first, ElementsAre("end"));
    ASSERT_THAT(packages, SizeIs(1));
    EXPECT_EQ(packages[0].type, "C");
    EXPECT_EQ(Reply(packages[0]).status(), "!!!");
    EXPECT_EQ(timeOuts, 0);
}

TEST_F(Connection, BacksOffTenTimesThenEndsTheKeptRequestAndGivesUpUntilAskedAgain) {
    const int& failures = count(CoreConst::NETWORK_ERROR);
    const int& surrenders = count(CoreConst::NETWORK_DISABLE);
    server.stop();
    device.settle();
    change(FIRST, {ECHO, "kept"});
    for (int attempt = 1; attempt <= 10; ++attempt) {
        EXPECT_EQ(surrenders, 0);
        // The pauses grow by 3 s: 3, 6, 9 up to 30, or 165 s in all. The surrender must come with
        // the tenth failure and not before.
        expectAfter(attempt * 3s, failures);
    }
    EXPECT_EQ(surrenders, 1);
    EXPECT_THAT(first, ElementsAre("lost"));
    EXPECT_FALSE(Global::isBusy);
    EXPECT_EQ(toasts, QStringList(10, "网络故障") << "网络连接有问题");
    EXPECT_TRUE(device.isIdle());

    core.sendNotification(CoreConst::RELOGIN);
    device.settle();
    server.listen();
    // The pauses start again at 3 s after a surrender, instead of going on from 30 s.
    expectAfter(3s, relogins);
    ask(SECOND, {ECHO, "next"});
    device.settle();
    EXPECT_THAT(second, ElementsAre("next", "end"));
    // The kept request was already reported as lost, so the new login must not send it after all.
    EXPECT_THAT(server.requests(ECHO), SizeIs(1));
}

TEST_F(Connection, GivesAConnectTenSecondsAndThenTriesAgain) {
    const int& failures = count(CoreConst::NETWORK_ERROR);
    const DeafListener deaf;
    core.sendNotification(CoreConst::CONFIG_IP_PORT, {"127.0.0.1", deaf.port()});
    core.sendNotification(CoreConst::RELOGIN);
    ask(FIRST, {ECHO, "kept"});
    expectAfter(10s, failures);
    EXPECT_THAT(toasts, ElementsAre("网络故障"));

    // The new port takes effect at the next attempt, and the request kept through the failed
    // connect is answered there.
    core.sendNotification(CoreConst::CONFIG_IP_PORT, {"127.0.0.1", server.deployment().port});
    expectAfter(3s, relogins);
    EXPECT_THAT(first, ElementsAre("kept", "end"));
}

TEST_F(Connection, ShowsAnErrorStatusAndGoesOn) {
    server.failNext(ROWS, Fault::ErrorStatus, 1);
    ask(FIRST, {ROWS});
    device.settle();
    ask(SECOND, {ROWS});
    device.settle();
    EXPECT_THAT(first, ElementsAre("a", "refused"));
    EXPECT_THAT(toasts, ElementsAre(Answer::FAULT_MESSAGE));
    EXPECT_EQ(second, allRows);
    // An error status ends the answer but leaves the connection usable, so the next request needs
    // no login.
    EXPECT_EQ(relogins, 0);
}

TEST_F(Connection, DeliversTheOneByteErrorWithoutFieldsAndReconnectsForTheNextRequest) {
    const auto& packages = record(FIRST);
    server.failNext(ROWS, Fault::OneByteError, 1);
    ask(FIRST, {ROWS});
    device.settle();
    ASSERT_THAT(first, ElementsAre("a", "refused"));
    ASSERT_THAT(packages, Not(IsEmpty()));
    // Neither the error flag nor a result field tells of the failure, yet the listener has to read
    // this answer as refused.
    EXPECT_FALSE(packages[0].isErr);
    EXPECT_THAT(packages[0].result, IsEmpty());

    ask(SECOND, {ECHO, "next"});
    device.settle();
    // The login between the two commands shows that the connection was not used again after the
    // error.
    EXPECT_THAT(server.commands(), ElementsAre(ROWS, CmdStr::CHK_PASSWD, ECHO));
    EXPECT_THAT(second, ElementsAre("next", "end"));
}

TEST_F(Connection, NeverRepeatsARequestThatWasReportedAsFailed) {
    server.failNext(ROWS, Fault::OneByteError);
    ask(FIRST, {ROWS});
    device.settle();
    server.closeConnections();
    device.settle();
    ask(SECOND, {ECHO, "next"});
    device.advance(3s);
    // The failure was already delivered, so nothing is kept for a resend when the connection
    // closes, and ROWS appears once.
    EXPECT_THAT(server.commands(), ElementsAre(ROWS, CmdStr::CHK_PASSWD, ECHO));
    EXPECT_THAT(second, ElementsAre("next", "end"));
}

TEST_F(Connection, AnswersTheBackgroundCoreInBytesPastTheGateway) {
    const auto& packages = record(FIRST, background);
    // The length is given because the first byte is zero, which would end a plain string. The two
    // bytes must arrive unchanged, neither cut at the zero nor decoded as text.
    server.on("TEST.Chunk", Answer::single({QByteArray("\0\xff", 2)}));
    server.failNext("TEST.Chunk", Fault::Close);
    sendBackgroundRequest(Intent::Ask, FIRST, {"TEST.Chunk"}, {.para = 7, .encode = SendCommandVO::AS_BYTES});
    // Requests of the background core do not occupy the gateway, so the screens may go on asking.
    EXPECT_FALSE(Global::isBusy);
    device.advance(3s);
    ASSERT_THAT(packages, SizeIs(1));
    EXPECT_EQ(Reply(packages[0]).bytes(1), QByteArray("\0\xff", 2));
    EXPECT_EQ(Reply(packages[0]).para<int>(), 7);
}

TEST_F(Connection, FailsAKeptRequestThatAnotherDisplaces) {
    const auto& displaced = record(THIRD, background);
    server.closeConnections();
    device.settle();
    sendBackgroundRequest(Intent::Change, THIRD, {ECHO, "displaced"});
    // There is one place for a request kept while the link is down. The newcomer takes it, and the
    // earlier one must be told with an error package, or its sender would wait without end.
    ask(FIRST, {ECHO, "kept"});
    expectAfter(3s, relogins);

    EXPECT_THAT(displaced, ElementsAre(testing::Field(&DataResultVO::isErr, true)));
    EXPECT_THAT(first, ElementsAre("kept", "end"));
}

TEST_F(Connection, AsksForNoFurtherBatchOfACancelledAnswer) {
    ask(FIRST, {ROWS}, streamed());
    // The first batch is already on its way and its two rows are still delivered. The server gets
    // no message asking for more, and the listener gets no end.
    SocketProxy::instance().cancelDownload();
    device.settle();
    EXPECT_THAT(first, ElementsAre("a", "b"));
    EXPECT_EQ(server.messages(), "");
}

TEST_F(Connection, DeliversNothingAfterABreakUntilTheNextRequest) {
    const auto& packages = record(FIRST, background);
    server.on("TEST.Single", Answer::single({"unheard"}));
    SocketProxy::instance().sendHostCmd11({.receiveNotification = FIRST, .sendParameters = {"TEST.Single"}});
    // The request still reaches the server; what is dropped is the delivery of its answer. The
    // next request lifts this again.
    SocketProxy::instance().breakNotification();
    device.settle();
    ASSERT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(server.requests()[0].head.cCmdType, PackHead::ONE_REPLY);
    EXPECT_THAT(packages, IsEmpty());

    ask(SECOND, {ECHO, "heard"});
    device.settle();
    EXPECT_THAT(second, ElementsAre("heard", "end"));
}

} // namespace
} // namespace tendrel
