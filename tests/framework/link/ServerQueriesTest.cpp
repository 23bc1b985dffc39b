/*
 * Runs three commands that stand around the ordinary request path: the server time query, the
 * connection probe, and the sender that answers from test data. Each test registers its command
 * itself, triggers it by a notification or a request, and reads the outcome from a recorded topic.
 */
#include "framework/link/ServerQueries.h"

#include "framework/link/Conversation.h"
#include "framework/link/TestBgSendCommand.h"
#include "shared/names/CmdStr.h"
#include "shared/names/WorldConst.h"

namespace tendrel {
namespace {

using ServerQueries = Conversation;

TEST_F(ServerQueries, AskForTheTimeOnceTheGatewayIsFree) {
    core.registerCommand<GetSerTimeCommand>(CoreConst::GET_SER_TIME);
    const auto& time = answer(CoreConst::REC_SER_TIME);
    ask(FIRST, {ECHO, "ahead"});
    core.sendNotification(CoreConst::GET_SER_TIME);
    // The echo still holds the gateway when the time is asked for, so the query must wait; half a
    // second lets it be tried again and answered.
    device.advance(500ms);

    EXPECT_THAT(server.commands(), ElementsAre(ECHO, CmdStr::GET_HOST_DATE_TIME));
    EXPECT_THAT(time, ElementsAre("end"));
}

TEST_F(ServerQueries, ProbeTriesTheSecondNetworkWhenTheFirstIsDown) {
    // Makes the inherited probe() run when the notification arrives.
    struct Probe final : CheckSocketCommand {
        void execute() { probe(); }
    };
    core.registerCommand<Probe>(WorldConst::CHECK_SOCKET_CONNECT);
    const auto& results = record(WorldConst::CHECK_SOCKET_RESULT);
    package("ipconfig.dat", QString("<list><ip id='telecom'><host>127.0.0.1</host><port>0</port></ip>"
                                    "<ip id='unicom'><host>127.0.0.1</host><port>%1</port></ip></list>")
                                .arg(server.deployment().port));

    // Port 0 cannot be connected to, so the first "true" can come only from the second entry,
    // which has the server's real port. Once the server stops, both fail.
    core.sendNotification(WorldConst::CHECK_SOCKET_CONNECT);
    device.settle();
    server.stop();
    core.sendNotification(WorldConst::CHECK_SOCKET_CONNECT);
    device.settle();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ServerQueries, AreAnsweredFromTheTestDataWhereItMatches) {
    background.registerCommand<TestBgSendCommand>(CoreConst::BG_SEND);
    package("row.bin", "from a file");
    package("testData.txt", R"(<data><cmd name="TEST.Echo">
        <in><p ignore="true"/><p>小明</p></in>
        <out><f>001</f><f>王小明</f></out>
        <out><f>002</f><byte>row.bin</byte></out>
    </cmd></data>)");

    // The ignored parameter matches "anything" and the second must equal 小明. With 小红 nothing
    // matches, so the request goes on to the server, which echoes its first parameter.
    ask(FIRST, {ECHO, "anything", "小明"});
    ask(SECOND, {ECHO, "from the server", "小红"});
    device.settle();
    EXPECT_THAT(first, ElementsAre("王小明", "from a file", "end"));
    EXPECT_THAT(second, ElementsAre("from the server", "end"));
}

} // namespace
} // namespace tendrel
