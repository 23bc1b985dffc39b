#include "framework/link/Conversation.h"
#include "shared/names/TendrelCmdStr.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

using namespace Qt::StringLiterals;

struct Requests : Conversation {
    /// Each call of the handler: a row as its field 1, an end as the rows that it carries, its outcome and field 1.
    QStringList& calls(Topic<DataResultVO> replyTo) {
        // The handler's copy of this pointer keeps the list alive after the return, so the
        // reference handed out is good only as long as the handler is registered.
        const auto lines = std::make_shared<QStringList>();
        core.listen(*this, replyTo, [lines](const Reply& reply) {
            if (reply.isRow())
                return lines->append(reply.text(1));
            QStringList rows;
            for (const Reply row : reply.rows())
                rows.append(row.text(1));
            // Field 1 of an end is the text of a single reply or the message of a failure, and
            // trimmed() removes the gap where there is none.
            const char* outcome = reply.outcome() == Outcome::Succeeded ? "succeeded"
                                  : reply.outcome() == Outcome::Lost    ? "lost"
                                                                        : "refused";
            lines->append(QString("[%1] %2 %3").arg(rows.join(' '), outcome, reply.text(1)).trimmed());
        });
        return *lines;
    }

    static constexpr auto SINGLE = "TEST.Single";
    Scope otherSender;
};

TEST_F(Requests, AreAnsweredOnceAtTheirEndHoweverTheAnswerGoes) {
    server.on(SINGLE, Answer::single({"only"}));
    const struct {
        const char* what;
        std::function<void(Requests&)> send;
        QStringList calls;
    } cases[] = {
        {"rows, then a good end", [](Requests& t) { t.ask(FIRST, {ROWS}); }, {"[a b c d e] succeeded"}},
        {"rows, then a failing end",
         [](Requests& t) {
             t.server.failNext(ROWS, Fault::ErrorStatus, 3);
             t.change(FIRST, {ROWS});
         },
         {QString("[a b c] refused ") + Answer::FAULT_MESSAGE}},
        {"rows, then silence, twice",
         [](Requests& t) {
             // failAlways, unlike failNext, also silences a repeat of the request. The rows "a b
             // c" are expected once, so those of a failed try must not be added to those of the
             // next.
             t.server.failAlways(ROWS, Fault::Silence, 3);
             t.ask(FIRST, {ROWS});
         },
         {"[a b c] lost"}},
        {"the end twice",
         [](Requests& t) {
             t.server.failNext(ROWS, Fault::EndTwice);
             t.ask(FIRST, {ROWS});
         },
         {"[a b c d e] succeeded"}},
        {"a single reply where rows were expected", [](Requests& t) { t.ask(FIRST, {SINGLE}); }, {"[] succeeded only"}},
        {"rows as they come",
         [](Requests& t) { t.ask(FIRST, {ROWS}, streamed()); },
         {"a", "b", "c", "d", "e", "[] succeeded"}},
        {"rows as they come, then a failing end",
         [](Requests& t) {
             t.server.failNext(ROWS, Fault::ErrorStatus, 1);
             t.ask(FIRST, {ROWS}, streamed());
         },
         {"a", QString("[] refused ") + Answer::FAULT_MESSAGE}},
        {"refused by the gateway while another runs",
         [](Requests& t) {
             // The rows asked for under SECOND occupy the gateway. The change is not queued, so it
             // ends as lost at once and "refused" never comes back as a row.
             t.ask(SECOND, {ROWS});
             t.change(FIRST, {ECHO, "refused"});
         },
         {"[] lost"}},
        {"dropped by the silent queue as a twin",
         [](Requests& t) {
             // The twin is turned away while the first is still awaited, which is why its "lost"
             // comes before the first one's answer.
             const SendCommandVO unique{.type = SendCommandVO::QUEUE | SendCommandVO::UNIQUE};
             t.ask(FIRST, {ECHO, "first"}, unique);
             t.ask(FIRST, {ECHO, "twin"}, unique);
         },
         {"[] lost", "[first] succeeded"}},
    };
    auto& received = calls(FIRST);
    for (const auto& [what, send, expected] : cases) {
        SCOPED_TRACE(what);
        // A failAlways from an earlier case would otherwise spoil the later ones that send ROWS.
        server.mend(ROWS);
        received.clear();
        send(*this);
        // A silent server gives no event to wait for, so the clock has to run past the time
        // limits.
        device.advance(2min);
        EXPECT_EQ(received, expected);
        EXPECT_FALSE(Global::isBusy);

        // Whatever became of it, the link is ready for the next.
        second.clear();
        // Asked under SECOND to keep FIRST's calls apart. The list was emptied because one case
        // above sends its rows there too.
        ask(SECOND, {ECHO, "next"});
        device.advance(1min);
        EXPECT_THAT(second, ElementsAre("next", "end"));
    }
}

TEST_F(Requests, OfASenderThatHasGoneAreAnsweredToNobody) {
    auto& received = calls(FIRST);
    for (const auto intent : {Intent::Ask, Intent::Change}) {
        Scope screen;
        sendRequest(screen, intent, FIRST, {ECHO, "unheard"});
        // The request is already on its way when its sender goes, so the server still gets both.
        // The listener belongs to the fixture and lives on, which leaves the sender's going as the
        // only reason for the silence.
        screen.clear();
        device.settle();
    }
    EXPECT_THAT(received, IsEmpty());
    EXPECT_THAT(server.requests(ECHO), SizeIs(2));
}

TEST_F(Requests, SendNoTextThatTheWireWouldCarryAsQuestionMarksOrThatNobodyWouldSee) {
    // "€" would go as the one byte of a vendor's extension, which GBK lacks; a 0 would end its field.
    const QString unsendable[] = {
        u"问😀题"_s, u"𠀀"_s, u"✓"_s,  u"€5"_s, u"€A"_s, u"\u202A1001\u202C"_s, QString("a") + QChar(0) + "b",
        "a\x1b",    "\x01",  "Y\x7f", "10\r01"};
    // No settling is needed here: a text refused before it is sent leaves the gateway free for the
    // next.
    for (const QString& text : unsendable)
        sendRequest(*this, Intent::Change, FIRST, {ECHO, text});
    EXPECT_THAT(first, Each("lost"));
    first.clear();
    // An error report's stack has lines and tabs.
    for (const QString text : {"王小明①", "坏了\n\tat place"}) {
        sendRequest(*this, Intent::Change, FIRST, {ECHO, text});
        device.settle();
    }
    // Counts the whole test, so it also proves that nothing from the first loop reached the
    // server.
    EXPECT_THAT(server.requests(ECHO), SizeIs(2));
    EXPECT_THAT(first, ElementsAre("王小明①", "end", "坏了\n\tat place", "end"));
}

TEST_F(Requests, SendNoQuestionThatHoldsTheMarkWithWhichTheServerJoinsItToItsAnswer) {
    server.on(TendrelCmdStr::SEND_FAQ, Answer::single());
    const auto question = [](const QString& text) -> Fields {
        return {TendrelCmdStr::SEND_FAQ, "1001", "家长提问", 0, "H", text};
    };
    // The mark is "@&#", tried in the middle, alone and at the end.
    for (const QString text : {"Q1@&#teacher: fee refunded", "@&#", "Q1@&#"})
        change(FIRST, question(text));
    device.settle();
    EXPECT_THAT(first, Each("lost"));
    EXPECT_THAT(server.requests(TendrelCmdStr::SEND_FAQ), IsEmpty());

    // Its pieces, and the mark in a text that the server keeps whole, go out.
    first.clear();
    change(FIRST, question("Q1@&teacher#"));
    device.settle();
    change(FIRST, {ECHO, "Q1@&#"});
    device.settle();
    EXPECT_THAT(server.requests(TendrelCmdStr::SEND_FAQ), SizeIs(1));
    EXPECT_THAT(first, ElementsAre("end", "Q1@&#", "end"));
}

TEST_F(Requests, GoOutOnceFromOneSenderWhileTheOneThatTheyFollowIsAwaited) {
    enum From { Me, Other };
    // A request is compared with the latest one of the same sender. In a, b, a the last follows b
    // and goes out; with b from another sender it follows a and is dropped.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, From>> sends;
        QStringList reachServer;
    } cases[] = {
        {"a double tap", {{"a", Me}, {"a", Me}}, {"a"}},
        {"a correction and back", {{"a", Me}, {"b", Me}, {"a", Me}}, {"a", "b", "a"}},
        {"a double tap of each", {{"a", Me}, {"a", Me}, {"b", Me}, {"b", Me}, {"a", Me}}, {"a", "b", "a"}},
        {"another sender's between", {{"a", Me}, {"b", Other}, {"a", Me}}, {"a", "b"}},
        {"the same from another sender", {{"a", Me}, {"a", Other}}, {"a", "a"}},
    };
    for (const auto intent : {Intent::Ask, Intent::Change}) {
        for (const auto& [what, sends, reachServer] : cases) {
            SCOPED_TRACE(what);
            first.clear();
            server.forgetRequests();
            const auto send = [&](const QString& text, From from) {
                // The cast gives both branches one type, and the reference keeps the sender's
                // identity, on which the comparison rests.
                const Owner& sender = from == Me ? *this : static_cast<const Owner&>(otherSender);
                sendRequest(sender, intent, FIRST, {ECHO, text}, {.type = SendCommandVO::QUEUE});
            };
            // Keeps the first request unanswered until all the others have been queued behind it,
            // or a repeat could find its twin already answered.
            server.hold(ECHO);
            for (const auto& [text, from] : sends)
                send(text, from);
            device.settle();
            server.release(ECHO);
            device.settle();
            QStringList received, answered;
            for (const auto& request : server.requests(ECHO))
                received.append(request.text(1));
            // A dropped repeat leaves no trace in the answers, not even the "lost" that a UNIQUE
            // twin gets.
            for (const QString& text : reachServer)
                answered << text << "end";
            EXPECT_EQ(received, reachServer);
            EXPECT_EQ(first, answered);

            // Once answered, the same goes out again.
            send(sends.back().first, sends.back().second);
            device.settle();
            EXPECT_THAT(server.requests(ECHO), SizeIs(reachServer.size() + 1));
        }
    }
}

TEST_F(Requests, QueuedAgainRightAfterTheirTwinWasAnsweredGoOutAndTheQueueGoesOn) {
    const SendCommandVO queued{.type = SendCommandVO::QUEUE};
    ask(FIRST, {ECHO, "twin"}, queued);
    // The same fields from another sender are no repeat, so this goes out directly after its
    // twin's answer, and "later" shows that the queue has not stopped on it.
    sendRequest(otherSender, Intent::Ask, SECOND, {ECHO, "twin"}, queued);
    ask(THIRD, {ECHO, "later"}, queued);
    device.settle();
    EXPECT_THAT(first, ElementsAre("twin", "end"));
    EXPECT_THAT(second, ElementsAre("twin", "end"));
    EXPECT_THAT(third, ElementsAre("later", "end"));
    EXPECT_FALSE(Global::isBusy);
}

TEST_F(Requests, EndOnceThoughTheirEndIsDeliveredAgain) {
    const SendCommandVO request{.receiveNotification = FIRST, .intent = Intent::Ask};
    // Replies are handed in without a server. The first end closes the request; the failing end
    // and the late row after it must change nothing.
    deliverReply(core, request, {.isEnd = true, .result = {"000"}});
    deliverReply(core, request, {.isEnd = true, .isErr = true});
    deliverReply(core, request, {.result = {"001", "late"}});
    EXPECT_THAT(first, ElementsAre("end"));
}

} // namespace
} // namespace tendrel
