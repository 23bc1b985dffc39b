#include "framework/link/Conversation.h"

namespace tendrel {
namespace {

struct Requests : Conversation {
    Scope otherSender;
};

TEST_F(Requests, SendNoTextThatTheWireWouldCarryAsQuestionMarks) {
    for (const auto* text : {u"问😀题", u"𠀀", u"✓"})
        sendRequest(*this, Intent::Change, FIRST, {ECHO, QString::fromUtf16(text)});
    sendRequest(*this, Intent::Change, FIRST, {ECHO, "王小明①"});
    device.settle();
    EXPECT_THAT(server.requests(ECHO), SizeIs(1));
    EXPECT_THAT(first, ElementsAre("failed", "failed", "failed", "王小明①", "end"));
}

TEST_F(Requests, GoOutOnceFromOneSenderUntilTheirAnswerHasCome) {
    for (const auto intent : {Intent::Ask, Intent::Change}) {
        first.clear();
        server.forgetRequests();
        const auto send = [&](const QString& text, const Owner& sender) {
            sendRequest(sender, intent, FIRST, {ECHO, text}, {.type = SendCommandVO::QUEUE});
        };
        server.hold(ECHO);
        send("a", *this);
        send("a", *this);
        send("b", *this);
        send("a", otherSender);
        device.settle();
        server.release(ECHO);
        device.settle();
        EXPECT_THAT(server.requests(ECHO), SizeIs(3));
        EXPECT_THAT(first, ElementsAre("a", "end", "b", "end", "a", "end"));

        send("a", *this);
        device.settle();
        EXPECT_THAT(server.requests(ECHO), SizeIs(4));
    }
}

} // namespace
} // namespace tendrel
