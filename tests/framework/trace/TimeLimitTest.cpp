/*
 * Sends the time limit check as a signed-in user and compares the parameter that reaches the
 * server and the notice that ends the check.
 */
#include "framework/trace/CheckTimeLimitCommand.h"
#include "support/TestLink.h"

namespace tendrel {
namespace {

using TimeLimitCheck = SignedInTest;

TEST_F(TimeLimitCheck, AsksForTheAccountThatIsLoggedIn) {
    server.on(CmdStr::GET_TIME_LIMIT, standin::Answer::single());
    core.registerCommand<CheckTimeLimitCommand>(WorldConst::CHECK_TIME_LIMIT);
    // Recording starts before the command is sent, so the reply cannot be missed.
    const QStringList& reply = answer(WorldConst::CHECK_TIME_LIMIT_COMPLETE);

    core.sendNotification(WorldConst::CHECK_TIME_LIMIT);
    device.settle();

    EXPECT_THAT(server.lastParameters(CmdStr::GET_TIME_LIMIT), ElementsAre("150"));
    EXPECT_THAT(reply, ElementsAre("end"));
}

} // namespace
} // namespace tendrel
