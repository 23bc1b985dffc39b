/*
 * Puts several requests into the silent queue before the device runs, then checks which are sent,
 * in what order and what each sender hears. The first one queued is usually under way while the
 * test acts on those behind it: drops them, clears their sender or cleans the queue. Type bits
 * decide their fate: UNIQUE yields to an awaited twin, SCREEN yields to other screen requests
 * unless the request is essential, and a plain one stays.
 */
#include "framework/link/Conversation.h"

namespace tendrel {
namespace {

struct SilentQueue : Conversation {
    static SendCommandVO queued(unsigned bits = 0) { return {.type = SendCommandVO::QUEUE | bits}; }
};

TEST_F(SilentQueue, SendsOneAfterAnotherWhateverEachEndsWith) {
    // The fault is set for ECHO, so ROWS passes untouched and "two" meets it.
    server.failNext(ECHO, Fault::OneByteError);
    ask(FIRST, {ROWS}, queued());
    ask(SECOND, {ECHO, "two"}, queued());
    ask(THIRD, {ECHO, "three"}, queued());
    device.settle();
    EXPECT_EQ(first, allRows);
    EXPECT_THAT(second, ElementsAre("refused"));
    EXPECT_THAT(third, ElementsAre("three", "end"));
    EXPECT_TRUE(device.isIdle());
}

TEST_F(SilentQueue, AnnouncesEachCompletedRequestAsTheSilentOneItSent) {
    const auto& completed = record(CoreConst::SILENT_SENDED);
    ask(FIRST, {ECHO, "one"}, queued(SendCommandVO::SCREEN));
    device.settle();
    ASSERT_THAT(completed, SizeIs(1));
    // Queued as QUEUE with SCREEN, the request is announced with the type SILENT, so a listener
    // cannot tell from the type how it was queued.
    EXPECT_EQ(completed[0].type, SendCommandVO::SILENT);
    EXPECT_EQ(completed[0].receiveNotification, FIRST);
}

TEST_F(SilentQueue, TriesEveryHalfSecondWhileTheGatewayIsBusy) {
    // Sent without QUEUE, this takes the gateway first, and the queued request finds it busy on
    // its first try.
    ask(FIRST, {ROWS});
    ask(SECOND, {ECHO, "queued"}, queued());
    device.advance(499ms);
    EXPECT_THAT(second, IsEmpty());
    device.advance(1ms);
    EXPECT_THAT(second, ElementsAre("queued", "end"));
}

TEST_F(SilentQueue, DropsAUniqueRequestOnlyWhileItsTwinIsAwaited) {
    Scope leavingScreen;
    sendRequest(leavingScreen, Intent::Ask, FIRST, {ECHO, "gone"}, queued(SendCommandVO::UNIQUE));
    // Dropped although its text and its sender differ from those of "gone": neither makes a
    // request unique.
    ask(FIRST, {ECHO, "twin"}, queued(SendCommandVO::UNIQUE));
    leavingScreen.clear();
    // "gone" is still under way, but nobody awaits it any more, so it no longer counts as a twin
    // and this one is kept.
    ask(FIRST, {ECHO, "successor"}, queued(SendCommandVO::UNIQUE));
    device.settle();
    ask(FIRST, {ECHO, "again"}, queued(SendCommandVO::UNIQUE));
    device.settle();
    EXPECT_THAT(first, ElementsAre("lost", "successor", "end", "again", "end"));
}

TEST_F(SilentQueue, DropsOtherScreenRequestsButNotEssentialOnesNorTheHandlersOwn) {
    core.listen(*this, FIRST, [this](const Reply& reply) {
        // Queued while the end of "head" is being handled. It has the SCREEN bit like "dropped",
        // yet must survive.
        if (reply.isEnd())
            ask(SECOND, {ECHO, "handler's"}, queued(SendCommandVO::SCREEN));
    });
    ask(FIRST, {ECHO, "head"}, queued(SendCommandVO::SCREEN));
    ask(SECOND, {ECHO, "dropped"}, queued(SendCommandVO::SCREEN));
    ask(SECOND, {ECHO, "plain"}, queued());
    device.settle();
    EXPECT_THAT(second, ElementsAre("lost", "plain", "end", "handler's", "end"));

    ask(THIRD, {ECHO, "head"}, queued(SendCommandVO::SCREEN));
    ask(THIRD, {ECHO, "essential"}, {.type = SendCommandVO::QUEUE_SCREEN, .essential = true});
    device.settle();
    EXPECT_THAT(third, ElementsAre("head", "end", "essential", "end"));
}

TEST_F(SilentQueue, GivesAScreenItsOwnAnswerAndNotThatOfItsPredecessor) {
    Scope screen;
    sendRequest(screen, Intent::Ask, FIRST, {ECHO, "old"}, queued(SendCommandVO::SCREEN));
    sendRequest(screen, Intent::Ask, FIRST, {ROWS}, queued(SendCommandVO::SCREEN));
    // By now "old" has been sent and ROWS is still waiting. The server therefore sees two echoes
    // and no ROWS, and the answer to "old" must not reach the same scope when it asks again under
    // the same topic.
    screen.clear();
    sendRequest(screen, Intent::Ask, FIRST, {ECHO, "new"}, queued(SendCommandVO::SCREEN));
    device.settle();
    EXPECT_THAT(first, ElementsAre("new", "end"));
    EXPECT_THAT(server.commands(), ElementsAre(ECHO, ECHO));
}

TEST_F(SilentQueue, SendsNoQueryWhoseSenderHasGoneButEveryOtherRequest) {
    // Keeps the gateway occupied, so the screen's two requests are still unsent when it goes.
    ask(FIRST, {ROWS}, queued());
    Scope screen;
    // Essential, so that being dropped as a screen request cannot be the reason why the query
    // stays away.
    const SendCommandVO screenData{.type = SendCommandVO::QUEUE_SCREEN, .essential = true};
    sendRequest(screen, Intent::Ask, SECOND, {ECHO, "unheard query"}, screenData);
    sendRequest(screen, Intent::Change, SECOND, {ECHO, "order"}, screenData);
    screen.clear();
    ask(THIRD, {ECHO, "query"}, screenData);
    device.settle();

    QStringList sent;
    for (const auto& request : server.requests(ECHO))
        sent.append(request.text(1));
    EXPECT_THAT(sent, ElementsAre("order", "query"));
    EXPECT_THAT(third, ElementsAre("query", "end"));
}

TEST_F(SilentQueue, KeepsWhatIsQueuedAfterACleanUp) {
    ask(FIRST, {ECHO, "in flight"}, queued());
    ask(SECOND, {ECHO, "cleaned"}, queued());
    // Takes effect at once: "cleaned" ends as lost, while "newer", queued after it, is sent.
    core.sendNotification(CoreConst::CLEAN_SILENT_REQUESTS);
    ask(SECOND, {ECHO, "newer"}, queued());
    device.settle();
    EXPECT_THAT(second, ElementsAre("lost", "newer", "end"));
}

TEST_F(SilentQueue, GoesOnAfterARequestThatIsTooBigAndAfterAHandlerThatThrows) {
    // FIRST is not streamed, so its handler runs once, at the end, and throws a single error.
    core.listen(*this, FIRST, [] { throw Error("broken handler"); });
    ask(FIRST, {ROWS}, queued());
    // The text is one byte over the 255 allowed to a field before the last; "last" is there so
    // that it is not the last itself.
    ask(SECOND, {ECHO, QString(256, 'x'), "last"}, queued());
    ask(THIRD, {ECHO, "after"}, queued());
    device.settle();
    EXPECT_EQ(first, allRows);
    EXPECT_THAT(second, ElementsAre("lost"));
    EXPECT_THAT(third, ElementsAre("after", "end"));
    // Only the handler's own fault is one: a request too big to send is an answer like any other.
    EXPECT_THAT(device.takeUncaughtErrors(), ElementsAre(HasText("broken handler")));
}

} // namespace
} // namespace tendrel
