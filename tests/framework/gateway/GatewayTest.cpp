#include "framework/link/Conversation.h"
#include "framework/link/Packet.h"
#include "shared/records/RecordVO.h"
#include "shared/records/RemoteFileLoadVO.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

struct Gateway : Conversation {
    Gateway() { background.removeCommand(CoreConst::REQUEST_FILE_DATA); }

    void download(const QString& path) { core.sendNotification(CoreConst::REQUEST_FILE_DATA, {.remotePath = path}); }

    const SendCommandVO silent{.type = SendCommandVO::SILENT};
    const std::vector<RemoteFileLoadVO>& downloads = record(CoreConst::REQUEST_FILE_DATA, background);
};

TEST_F(Gateway, RefusesASecondRequestButQueuesAnEssentialOne) {
    ask(FIRST, {ROWS});
    ask(SECOND, {ECHO, "refused"});
    EXPECT_THAT(second, ElementsAre("lost"));
    download("ignored");
    ask(THIRD, {ECHO, "essential"}, {.essential = true});
    device.advance(500ms);
    EXPECT_EQ(first, allRows);
    EXPECT_THAT(second, ElementsAre("lost"));
    EXPECT_THAT(downloads, IsEmpty());
    EXPECT_THAT(third, ElementsAre("essential", "end"));
    EXPECT_FALSE(Global::isBusy);
}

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
    ASSERT_THAT(first, ElementsAre("a", "b", "end"));
    ASSERT_THAT(packages, Not(IsEmpty()));
    EXPECT_TRUE(packages.back().isCanceled);
    EXPECT_EQ(grants, 1);

    const int& cancels = count(CoreConst::CANCEL_DOWNLOAD, background);
    download("running");
    core.sendNotification(CoreConst::REQUEST_QUIT, {});
    EXPECT_EQ(cancels, 1);
    background.sendNotification(CoreConst::DOWNLOAD_STOPED);
    EXPECT_EQ(grants, 2);
}

} // namespace
} // namespace tendrel
