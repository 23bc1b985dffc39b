#include "shared/state/Global.h"
#include "support/Parent.h"

#include <QRegularExpression>

namespace tendrel {
namespace {

constexpr auto STATE = TendrelCmdStr::GET_TODAY_TASK_STATE;
constexpr auto COUNTS = TendrelCmdStr::GET_TODAY_TASK_NUM_F;

/// The gauge shows nothing of an answer that breaks off, not even the row that came before the fault.
const struct {
    Fault fault;
    int afterRows;
    Duration deadline;
} LASTING[] = {
    {Fault::Garbage, 0, 0s}, {Fault::Silence, 1, 20s},   {Fault::Truncated, 0, 15s},
    {Fault::Close, 1, 0s},   {Fault::Oversized, 0, 15s},
};

struct LastingFault : AppTest {
    LastingFault() { server.on(COUNTS, standin::Answer::rows({{"yy.W", 0, 4}, {"yy.E", 4, 0}})); }

    bool showsExpiry() { return !parent.texts().filter(QRegularExpression("^预计到期日：.")).isEmpty(); }
};

TEST_F(LastingFault, OfOneCommandCostsOnlyTheScreenThatNeedsIt) {
    parent.signIn();
    for (const auto& [fault, afterRows, deadline] : LASTING) {
        SCOPED_TRACE(testing::Message() << int(fault) << " after " << afterRows);
        server.forgetRequests();
        server.failAlways(COUNTS, fault, afterRows);
        parent.openTab("me").openTab("home");
        EXPECT_THAT(parent.texts(), Not(Contains("50%")));

        // One deadline, the reconnection, and the deadline of the resend.
        parent.advance(deadline + 3s + deadline);
        EXPECT_THAT(parent.texts(), AllOf(Contains("0%"), Not(Contains("100%")), Not(Contains("50%"))));
        EXPECT_FALSE(Global::isBusy);
        EXPECT_THAT(server.requests(COUNTS), SizeIs(2));

        parent.openTab("me").advance(5s);
        EXPECT_TRUE(showsExpiry());
        parent.openTab("home").advance(2 * deadline + 5s);
        EXPECT_THAT(parent.texts(), Contains("0%"));

        server.mend(COUNTS);
        parent.drag({160, 100}, {160, 400}).advance(2s);
        EXPECT_THAT(parent.texts(), Contains("50%"));
    }
    EXPECT_THAT(parent.toasts(), Each(AnyOf("发送超时", "网络故障")));
}

TEST_F(LastingFault, LeavesNoBacklogOfVisitsToTheScreenThatNeedsIt) {
    parent.signIn();
    server.forgetRequests();
    server.failAlways(STATE, Fault::Silence);
    for (int visit = 0; visit < 5; ++visit)
        parent.openTab("me").openTab("home");
    parent.openTab("me").advance(5s);
    // Each visit's request gave way to the next one's, and none of them is sent again.
    EXPECT_TRUE(showsExpiry());
    parent.advance(5min);
    EXPECT_THAT(server.requests(STATE), SizeIs(5));
}

} // namespace
} // namespace tendrel
