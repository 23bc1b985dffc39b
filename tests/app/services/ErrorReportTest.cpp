#include "app/services/SendErrorCommand.h"
#include "app/state/MyTools.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelConst.h"
#include "shared/stores/PlayerDAO.h"
#include "support/TestLink.h"

namespace tendrel {
namespace {

struct ErrorReport : Test, TestLink {
    ErrorReport() {
        core.registerCommand<SendErrorCommand>(TendrelConst::TENDREL_SEND_ERR);
        device.freeBytes = qint64(1.256 * (1 << 30));
    }

    void report(const QString& error) {
        core.sendNotification(TendrelConst::TENDREL_SEND_ERR, error);
        device.settle();
    }

    QStringList received() const { return server.lastParameters(CmdStr::Send_FAQ_Info); }
};

TEST_F(ErrorReport, NamesTheChosenChildOrElseTheStoredAccount) {
    signIn();
    MyTools::myChild = {.operId = "1001", .operCode = "xiaoming"};
    const auto error = "%2\n" + QString(300, u'错');
    report(error);
    EXPECT_THAT(received(),
                ElementsAre("1001", "parent Error",
                            "UserId=1001; UserName=xiaoming; ErrorString=" + error + "; 磁盘剩余(G)：1.26"));

    PlayerDAO().insert({.operId = "7", .userName = "stored"});
    MyTools::myChild.operId = "150";
    report("oops");
    EXPECT_THAT(received(), ElementsAre("150", "parent Error", HasText("UserId=7; UserName=stored; ErrorString=oops")));
}

TEST_F(ErrorReport, BeforeAnyLoginWaitsForTheSharedAccountAtTheListedServer) {
    package("ipconfig.dat", QString("<list><ip id='telecom'><host>127.0.0.1</host><port>%1</port></ip></list>")
                                .arg(server.deployment().port));
    report("early");
    EXPECT_EQ(server.connectionCount(), 0);
    core.sendNotification(CoreConst::RELOGIN);
    device.settle();
    EXPECT_THAT(received(), ElementsAre("", "parent Error", HasText("UserId=; UserName=; ErrorString=early")));
}

TEST_F(ErrorReport, ThatIsRefusedFailsOrCannotBeSentIsDroppedAndCausesNoOther) {
    signIn();
    server.failNext(CmdStr::Send_FAQ_Info, Fault::ErrorStatus);
    core.sendNotification(TendrelConst::TENDREL_SEND_ERR, "failing");
    report("refused");
    MyTools::myChild.operId = QString(256, '1');
    report("too big");
    device.advance(1min);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(ErrorReport, WhoseAnswerIsLostEveryTimeIsSentTwiceAndDropped) {
    signIn();
    server.failAlways(CmdStr::Send_FAQ_Info, Fault::Garbage);
    report("lost");
    device.advance(5min);
    EXPECT_THAT(server.requests(CmdStr::Send_FAQ_Info), SizeIs(2));
    EXPECT_THAT(server.requests(CmdStr::CHK_PASSWD), SizeIs(2));
    EXPECT_TRUE(device.isIdle());
}

TEST_F(ErrorReport, OfTheBackgroundCoreGoesOutAsTheOperator) {
    signIn();
    core.sendNotification(CoreConst::SEND_ERR, "oops");
    device.settle();
    EXPECT_THAT(received(), ElementsAre("150", "Error", HasText("ErrorString=oops; 磁盘剩余(G)：1.26;GPU状态：")));
}

} // namespace
} // namespace tendrel
