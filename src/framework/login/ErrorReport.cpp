/*
 * Puts together the text of an error report and sends it as a background request. The text names
 * an account, the error, the free disk space and the graphics driver. Building it can change
 * shared state: without an account in Global::player, the user, the password and possibly the
 * server address are switched to the shared account's before the text is made, and so before the
 * request goes out.
 */
#include "framework/login/ErrorReport.h"

#include "framework/link/Request.h"
#include "framework/link/SocketProxy.h"
#include "framework/settings/IPReaderProxy.h"
#include "platform/display/Stage.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"
#include "shared/stores/PlayerDAO.h"
#include "shared/util/StorageCleanUp.h"

namespace tendrel {
namespace {

constexpr int ERROR_REPORT_PORT = 8820;
constexpr auto SHARED_OPER_ID = "150";

// Either sign is enough. Such an account is shared, so the report names the last stored one
// instead.
bool identifiesNobody(const Reporter& reporter) {
    return reporter.userId == SHARED_OPER_ID || reporter.userName == Global::fixUserName();
}

Reporter lastStoredAccount() {
    const PlayerDAO accounts;
    const auto userName = accounts.getDefUser();
    return {accounts.getUserInfByKey(userName, "operId"), userName};
}

} // namespace

QString ErrorReportCommand::reportText(const Reporter& signedIn, const QString& error) const {
    if (!Global::player)
        useSharedAccount();
    const auto reporter = !Global::player || identifiesNobody(signedIn) ? lastStoredAccount() : signedIn;
    // The arg() call with several strings fills all places in one pass, so a "%1" inside the error
    // text stays as it is. Free space gets two decimals: 3.14159 is shown as 3.14.
    return QString("UserId=%1; UserName=%2; ErrorString=%3; 磁盘剩余(G)：%4")
        .arg(reporter.userId, reporter.userName, error, QString::number(MyUtils::freeSpaceGiB(), 'f', 2));
}

void ErrorReportCommand::useSharedAccount() const {
    Global::setUser(Global::fixUserName());
    Global::setPassword(Global::fixUserPSW());
    // The "telecom" entry of the server list comes first, with its own port, and the deployment's
    // host is the fallback. With neither, the server address stays as it was.
    if (const auto server = facade().retrieveProxy<IPReaderProxy>()->getIpInf("telecom"))
        SocketProxy::instance().setServer(server->host, server->port);
    else if (const auto& host = runtime().deployment().errorReportHost; !host.isEmpty())
        SocketProxy::instance().setServer(host, ERROR_REPORT_PORT);
}

void SharedSendErrorCommand::execute(const QString& error) {
    SocketProxy::instance().B0LoginComplete();
    // Without an account the empty Player only fills the argument: reportText() then names the
    // last stored account.
    const auto account = Global::player ? *Global::player : Player();
    const auto driver = Global::stage ? Global::stage->driverInfo() : QString();
    const auto text = reportText({account.operId, account.userName}, error) + ";GPU状态：" + driver;
    const auto* title = Global::OS == OSType::ANDROID ? "Error" : "PC Error";
    sendBackgroundRequest(Intent::Change, CoreConst::REC_ERR_INFOR, {CmdStr::Send_FAQ_Info, operatorId(), title, text});
}

} // namespace tendrel
