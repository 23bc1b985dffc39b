#include "framework/link/SocketProxy.h"
#include "framework/login/LoginCommands.h"
#include "platform/io/Files.h"
#include "server/commands/Logins.h"
#include "shared/names/CmdStr.h"
#include "shared/state/Global.h"
#include "shared/stores/PlayerDAO.h"
#include "support/TestLink.h"

namespace tendrel {
namespace {

using standin::Answer;
using standin::Logins;

struct Login : Test, TestLink {
    /// "first" or "repeat", for each login that the server has seen.
    QStringList logins() const {
        QStringList kinds;
        for (const auto& request : server.requests(CmdStr::CHK_PASSWD))
            kinds.append(Logins::isRepeat(request.head) ? "repeat" : "first");
        return kinds;
    }

    // The first reconnection is due 3 s after the loss, so its login has been sent when this
    // returns.
    void loseConnection() {
        server.closeConnections();
        device.advance(3s);
    }

    // These are references to counters that go on counting, so a test reads the current number
    // without asking again.
    const int& completions = count(CoreConst::LOGIN_SETTING_COMPLETE);
    const int& relogins = count(CoreConst::RELOGIN_COMPLETE);
    /// "again" or "over", for each login that did not succeed, as the connection told whoever waits for it.
    QStringList ends() const {
        QStringList told;
        for (const LoginUnsuccessful& login : unsuccessful)
            told.append(login.isTriedAgain ? "again" : "over");
        return told;
    }

    const std::vector<LoginUnsuccessful>& unsuccessful = record(CoreConst::LOGIN_UNSUCCESSFUL);
};

TEST_F(Login, IsAFirstOneAtTheStartAndARepeatOneAfterThat) {
    startLogin();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(operatorId(), Logins::OPERATOR_ID);
    EXPECT_THAT(server.lastParameters(CmdStr::CHK_PASSWD), ElementsAre("default", "abcdefgh", "2000000001", ""));

    loseConnection();
    EXPECT_EQ(relogins, 1);
    startLogin();
    EXPECT_EQ(completions, 2);
    // The three logins are the page's, the reconnection's and the page's second one. Both later
    // ones count as repeats, whoever started them.
    EXPECT_THAT(logins(), ElementsAre("first", "repeat", "repeat"));
    EXPECT_THAT(unsuccessful, IsEmpty());
    // The shared account that `startLogin` uses leaves no stored user name behind.
    EXPECT_THAT(PlayerDAO().getFileUserName(), IsEmpty());
}

TEST_F(Login, IsJudgedByTheEndOfItsAnswerThoughRowsComeBeforeIt) {
    // The sound handler is captured before `on` replaces it, so the new one can wrap it. `mid(1)`
    // hands on the end packet without its first field.
    server.on(CmdStr::CHK_PASSWD, [sound = server.handler(CmdStr::CHK_PASSWD)](const standin::Request& request) {
        auto answer = standin::Answer::rows({{"x"}, {"y"}}, sound(request).endPacket.mid(1));
        // Nothing is asked for on a connection that is not yet logged in.
        answer.batchSize = 0;
        return answer;
    });
    startLogin();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(logins(), ElementsAre("first"));
    EXPECT_THAT(unsuccessful, IsEmpty());
}

TEST_F(Login, WhoseAnswerPausesForABatchRunsOutAndIsTriedAgain) {
    int answers = 0;
    server.on(CmdStr::CHK_PASSWD, [&, sound = server.handler(CmdStr::CHK_PASSWD)](const standin::Request& request) {
        const auto answer = sound(request);
        // The first answer keeps its default batch size, so it stops after its rows and its end
        // never reaches the client. From the second login on the sound answer goes through.
        return ++answers > 1 ? answer : standin::Answer::rows({{"x"}, {"y"}}, answer.endPacket.mid(1));
    });
    startLogin();
    EXPECT_EQ(completions, 0);
    // The login needs 20 s to run out, and the first retry follows 3 s later.
    device.advance(20s + 3s);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Login, StartsOverWhenTheServerHasForgottenIt) {
    startLogin();
    server.state<Logins>().forgetTickets();
    loseConnection();
    EXPECT_EQ(relogins, 1);
    // A single login follows the loss, and it is already a first one: no repeat is sent in vain
    // before it.
    EXPECT_THAT(logins(), ElementsAre("first", "first"));
}

TEST_F(Login, IsAFirstOneAgainAfterARegionThatCannotOpenAHeader) {
    QString region;
    server.on(CmdStr::CHK_PASSWD, [&, accept = server.handler(CmdStr::CHK_PASSWD)](const standin::Request& request) {
        auto answer = accept(request);
        // The region is the field at index 3 of the end packet. The lambda holds `region` by
        // reference, so the loop below changes what the server answers.
        answer.endPacket[3] = region;
        return answer;
    });
    for (const auto* unusable : {"C2", "4294", "8201"}) {
        region = unusable;
        startLogin();
        loseConnection();
    }
    // Three regions with a page login and a reconnection each make six logins. One usable region
    // would turn the login after it into a repeat.
    EXPECT_EQ(logins(), QStringList(6, "first"));
    EXPECT_EQ(server.connectionCount(), 6);
}

TEST_F(Login, OfAReconnectionIsRepeatedWhenTheServerIsBusy) {
    startLogin();
    server.failNext(CmdStr::CHK_PASSWD, Fault::ErrorStatus);
    loseConnection();
    // The count is reached within the same 3 s, so after an error status the second login follows
    // without a further delay.
    EXPECT_EQ(relogins, 1);
}

TEST_F(Login, StoresAnyAccountButTheSharedOneUntilTheServerRejectsIt) {
    // This answer is the same whatever is asked, so the account need not be known to the server.
    server.on(CmdStr::CHK_PASSWD, Answer::single({"1001", "", "C201"}));
    Global::setUser("xiaoming");
    Global::setPassword("secret");
    core.sendNotification(CoreConst::CONFIG_IP_PORT, {device.settings().host, device.settings().port});
    core.sendNotification(CoreConst::SOCKET_INIT, {});
    device.settle();
    ASSERT_TRUE(PlayerDAO().findPlayerByUsername("xiaoming"));
    EXPECT_EQ(PlayerDAO().findPlayerByUsername("xiaoming")->password, "secret");

    // The reconnection's login stays unanswered here, yet the stored account is already gone 3 s
    // after the loss. Its removal therefore does not wait for a refusal to arrive.
    server.failNext(CmdStr::CHK_PASSWD, Fault::Silence);
    loseConnection();
    EXPECT_FALSE(PlayerDAO().findPlayerByUsername("xiaoming"));
}

TEST_F(Login, ReportsEveryWayInWhichItFails) {
    // Stopping the server has to come last: the loop restores the settings before each mishap, but
    // it does not start the server again.
    const std::function<void()> mishaps[]{
        [this] { device.settings().password = "wrong"; },
        [this] { device.settings().password.clear(); },
        [this] { device.settings().user.clear(); },
        [this] { server.failNext(CmdStr::CHK_PASSWD, Fault::ErrorStatus); },
        [this] { server.failNext(CmdStr::CHK_PASSWD, Fault::Close); },
        [this] { server.stop(); },
    };
    int expected = 0;
    for (const auto& mishap : mishaps) {
        device.settings() = server.deployment();
        mishap();
        startLogin();
        // Each mishap must add exactly one "over". The idle device shows that nothing is left
        // waiting to try again.
        EXPECT_EQ(ends().count("over"), ++expected);
        EXPECT_TRUE(device.isIdle());
    }
    EXPECT_EQ(completions, 0);
    // Six mishaps leave five toasts, with a single one about the network at the end.
    EXPECT_THAT(toasts, ElementsAre("用户名或密码错误", "用户名密码不能为空", "用户名不能为空", Answer::FAULT_MESSAGE,
                                    "网络故障"));
}

TEST_F(Login, StillReportsToThePageWhenItHadToBeRepeated) {
    // The faults are used up in this order by successive logins, and the fourth login succeeds.
    for (const auto fault : {Fault::Garbage, Fault::OneByteError, Fault::Silence})
        server.failNext(CmdStr::CHK_PASSWD, fault);
    startLogin();
    device.advance(1min);
    // The page hears that the attempts go on, and never that the login has ended.
    EXPECT_THAT(ends(), ElementsAre("again", "again"));
    // The repeats still belong to the page's login, so success is announced as its completion and
    // not as a relogin.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(relogins, 0);
}

TEST_F(Login, ThatIsAlwaysRejectedIsRetriedOnceAtOnceAndThenTenTimesWithDelays) {
    const int& surrenders = count(CoreConst::NETWORK_DISABLE);
    server.on(CmdStr::CHK_PASSWD, Answer::failure(Fault::OneByteError));
    startLogin();
    for (int attempt = 1; attempt <= 10; ++attempt) {
        device.advance(attempt * 3s - 1ms);
        // Two connections exist before the loop, the login and its retry at once. At attempt 1
        // there are still two after 2.999 s, and the third opens at 3 s; attempt 10 opens the
        // twelfth.
        EXPECT_EQ(server.connectionCount(), 1 + attempt);
        device.advance(1ms);
    }
    EXPECT_EQ(server.connectionCount(), 12);
    EXPECT_EQ(surrenders, 1);
    // Twelve logins give eleven reports, because the retry at once is not reported. Ten say that
    // another attempt follows, and the last one ends the login.
    EXPECT_EQ(ends(), QStringList(10, "again") << "over");
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Login, OfThePageTakesOverAReconnectionThatIsDueOrUnderWay) {
    signIn();
    server.closeConnections();
    device.settle();
    startLogin();
    // An idle device means that the page's login has cancelled the reconnection that was due in 3
    // s.
    EXPECT_TRUE(device.isIdle());

    core.sendNotification(CoreConst::RELOGIN);
    // Nothing settles between the relogin and this login, so the reconnection is still under way
    // when the page takes over. It adds no connection to the count: the three are those of the
    // sign-in and the two page logins.
    startLogin();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(server.connectionCount(), 3);
}

TEST_F(Login, OfThePageFailsTheKeptRequestSoThatItsOwnGetThrough) {
    constexpr Topic<DataResultVO> EARLY{"early"};
    constexpr Topic<DataResultVO> PAGES{"page's"};
    const auto& early = answer(EARLY);
    const auto& pages = answer(PAGES);
    // The page's request is sent from inside the completion notification. If the kept request were
    // failed after that notification, this one would be lost with it.
    core.listen(*this, CoreConst::LOGIN_SETTING_COMPLETE, [&] {
        sendRequest(*this, Intent::Ask, PAGES, {CmdStr::GET_BOSS_PARAM, "TENDRELVER"});
    });
    sendRequest(*this, Intent::Ask, EARLY, {"TEST.TooEarly"});
    startLogin();
    EXPECT_THAT(early, ElementsAre("lost"));
    EXPECT_THAT(pages, ElementsAre("end"));
    // The early request never reaches the server, not even after the login has succeeded.
    EXPECT_THAT(server.commands(), ElementsAre(CmdStr::CHK_PASSWD, CmdStr::GET_BOSS_PARAM));
}

TEST_F(Login, OfAReconnectionLeadsSomewhereInAStatedTimeWhateverTheServerAnswers) {
    constexpr auto ECHO = "TEST.Echo";
    constexpr Topic<DataResultVO> KEPT{"kept"};
    server.on(ECHO, [](const standin::Request& request) { return Answer::rows({{request.text(1)}}); });
    auto& kept = answer(KEPT);
    const int& surrenders = count(CoreConst::NETWORK_DISABLE);
    // Returns an action to be run later. `status` and `times` are captured by copy because they
    // are gone once this lambda has returned; a reference to them would dangle.
    const auto refuse = [this](const QString& status, int times = 1) {
        return [=, this] { server.state<Logins>().refuse(status, times); };
    };
    // One row is one way for the server to treat the reconnection's login, with what becomes of a
    // change request sent while the link is down.
    const struct {
        const char* what;
        std::function<void()> fault;
        // Counted from the loss of the connection. "refused" takes 3 s to the reconnection and 6 s
        // to the second attempt, so 9 s; "silence" adds 30 s in which the login runs out, so 39 s.
        // An error status is retried at once and stays at 3 s.
        Duration until;
        QStringList kept;
        // The logins seen until ten minutes after the request has ended, so attempts that go on
        // without it are included.
        QStringList logins;
    } cases[] = {
        {"accepted", [] {}, 3s, {"kept", "end"}, {"repeat"}},
        // The credentials are gone: nothing but the login page can log in again.
        {"refused for good", refuse("M10"), 3s, {"lost"}, {"repeat"}},
        {"refused", refuse("M05"), 3s + 6s, {"kept", "end"}, {"repeat", "first"}},
        // The request ends at its own bound, and the attempts go on for the next one.
        {"refused every time",
         refuse("M05", Logins::ALWAYS),
         Exchange::REQUEST_BOUND,
         {"lost"},
         QStringList{"repeat"} + QStringList(9, "first")},
        {"an error status", refuse("E01"), 3s, {"kept", "end"}, {"repeat", "first"}},
        {"the one-byte error",
         [this] { server.failNext(CmdStr::CHK_PASSWD, Fault::OneByteError); },
         3s,
         {"kept", "end"},
         {"repeat", "first"}},
        {"silence",
         [this] { server.failNext(CmdStr::CHK_PASSWD, Fault::Silence); },
         3s + 30s + 6s,
         {"kept", "end"},
         {"repeat", "repeat"}},
        {"a close",
         [this] { server.failNext(CmdStr::CHK_PASSWD, Fault::Close); },
         3s + 6s,
         {"kept", "end"},
         {"repeat", "repeat"}},
    };
    for (const auto& [what, fault, until, expected, reloginsSeen] : cases) {
        SCOPED_TRACE(what);
        // The row before may have left the server refusing every login, so this has to precede
        // `startLogin`, which gives the round a working link again.
        server.state<Logins>().stopRefusing();
        startLogin();
        // Forgetting the page's login leaves `logins()` with those of the reconnection alone.
        server.forgetRequests();
        kept.clear();

        fault();
        server.closeConnections();
        device.settle();
        sendRequest(*this, Intent::Change, KEPT, {ECHO, "kept"});
        device.advance(until - 1ms);
        // Checking 1 ms early and then on time pins the moment: an end that comes too soon fails
        // as well as one that comes too late.
        EXPECT_THAT(kept, IsEmpty());
        device.advance(1ms);
        EXPECT_EQ(kept, expected);
        EXPECT_FALSE(Global::isBusy);

        // Ten minutes outlast all ten attempts, whose delays add up to 165 s.
        device.advance(10min);
        EXPECT_EQ(logins(), reloginsSeen);
        EXPECT_TRUE(device.isIdle());
    }
    // The row that is refused every time uses up its ten attempts, one repeat and nine first
    // logins. No other row gives up.
    EXPECT_EQ(surrenders, 1);
}

TEST_F(Login, OfAReconnectionThatIsNoLongerToResendEndsTheKeptRequestAsLostAndGoesOn) {
    constexpr auto ECHO = "TEST.Echo";
    constexpr Topic<DataResultVO> KEPT{"kept"};
    constexpr Topic<DataResultVO> NEXT{"next"};
    server.on(ECHO, [](const standin::Request& request) { return Answer::rows({{request.text(1)}}); });
    const auto& kept = answer(KEPT);
    const auto& next = answer(NEXT);
    startLogin();
    server.closeConnections();
    device.settle();
    sendRequest(*this, Intent::Change, KEPT, {ECHO, "kept"});
    // As the end of the login page's own login does, while the reconnection is under way.
    background.listen(*this, CoreConst::SOCKET_CONNECTED, [] { SocketProxy::instance().B0LoginComplete(); });
    device.advance(3s);
    EXPECT_EQ(relogins, 1);
    // The listener has declared the login complete while the reconnection was still under way. The
    // change request is then not sent again, since nobody asked for it to be, but its sender must
    // still hear an end.
    EXPECT_THAT(kept, ElementsAre("lost"));
    EXPECT_FALSE(Global::isBusy);

    sendRequest(*this, Intent::Ask, NEXT, {ECHO, "next"});
    device.settle();
    EXPECT_THAT(next, ElementsAre("next", "end"));
    // The single echo seen by the server is the one for "next"; the kept request was never sent.
    EXPECT_THAT(server.requests(ECHO), SizeIs(1));
}

TEST_F(Login, RefusedForGoodEndsEveryRequestAtOnceUntilThePageLogsInAgain) {
    constexpr Topic<DataResultVO> LATER{"later"};
    const auto& later = answer(LATER);
    startLogin();
    server.state<Logins>().refuse(CREDENTIALS_INVALID, 1);
    loseConnection();
    sendRequest(*this, Intent::Ask, LATER, {CmdStr::GET_BOSS_PARAM, "TENDRELVER"});
    // Nothing settles or advances before this check, so the request must fail within the call that
    // sends it.
    EXPECT_THAT(later, ElementsAre("lost"));

    startLogin();
    sendRequest(*this, Intent::Ask, LATER, {CmdStr::GET_BOSS_PARAM, "TENDRELVER"});
    device.settle();
    EXPECT_THAT(later, ElementsAre("lost", "end"));
}

TEST(LoginTrace, NeverHoldsThePassword) {
    // Recording has to be switched on for this link, or there would be no trace to search.
    TestLink link({.noRecord = false});
    link.signIn();
    // Losing the connection puts the reconnection's login into the trace besides the first one.
    link.server.closeConnections();
    link.device.advance(3s);
    const auto trace = readFile(Global::logDocument().filePath("ovu/flowRecord.txt")).value_or("");
    // Without this check a missing or empty trace, read as "", would pass the next one trivially.
    EXPECT_TRUE(trace.contains(CmdStr::CHK_PASSWD));
    EXPECT_FALSE(trace.contains(link.device.settings().password.toUtf8()));
}

} // namespace
} // namespace tendrel
