#include "framework/link/Conversation.h"

namespace tendrel {
namespace {

struct Requests : Conversation {
    void change(Topic<DataResultVO> replyTo, Fields fields, const Owner& sender) {
        sendRequest(sender, Intent::Change, replyTo, std::move(fields), {.type = SendCommandVO::QUEUE});
    }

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

TEST_F(Requests, SendAChangeOnceUntilItsAnswerHasCome) {
    server.hold(ECHO);
    change(FIRST, {ECHO, "a"}, *this);
    change(FIRST, {ECHO, "a"}, *this);
    change(FIRST, {ECHO, "b"}, *this);
    change(FIRST, {ECHO, "a"}, otherSender);
    device.settle();
    server.release(ECHO);
    device.settle();
    EXPECT_THAT(server.requests(ECHO), SizeIs(3));
    EXPECT_THAT(first, ElementsAre("a", "end", "b", "end", "a", "end"));

    change(FIRST, {ECHO, "a"}, *this);
    device.settle();
    EXPECT_THAT(server.requests(ECHO), SizeIs(4));
}

TEST_F(Requests, AskAsOftenAsTheyAreSent) {
    server.hold(ECHO);
    for (int i = 0; i < 2; ++i)
        sendRequest(*this, Intent::Ask, FIRST, {ECHO, "a"}, {.type = SendCommandVO::QUEUE});
    device.settle();
    server.release(ECHO);
    device.settle();
    EXPECT_THAT(first, ElementsAre("a", "end", "a", "end"));
}

} // namespace
} // namespace tendrel
