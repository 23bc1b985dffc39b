#include "framework/login/LoginCommands.h"

#include "framework/link/SocketProxy.h"
#include "platform/io/Dates.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CoreConst.h"
#include "shared/records/ToastVO.h"
#include "shared/state/Global.h"
#include "shared/stores/DataBaseProxy.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

enum LoginReplyField {
    OperId = 1,
    Region = 3,
    NextToken,
    SocketCount,
    RealName,
    Name,
    LoginCount = 10,
    ServerKey = 12
};

/// The protocol's numbers wrap at 32 bits.
quint32 toWord(const QString& text) {
    return quint32(parseInteger(text).value_or(0));
}

PlayerDAO& accounts() {
    return DBTool::proxy->playerDAO;
}

void selectAccount(const QString& userName) {
    if (Global::player && Global::player->userName == userName)
        return;
    const auto stored = accounts().findPlayerByUsername(userName);
    Global::player = stored ? std::make_shared<Player>(*stored) : nullptr;
}

/// The server would take a leading "continue" or "stop" for a message, and never see the login.
bool canOpenHeader(const QString& region) {
    return region.size() >= PackData::REGION_LENGTH && region.front() != WireMark::CONTINUE &&
           region.front() != WireMark::STOP;
}

/// No page is there to repeat a re-login that the server turned down for a reason other than the credentials.
bool isWorthRepeating(const Reply& reply) {
    return reply.para<LoginVO>().updateType == LoginVO::NO_UPDATE && !reply.status().startsWith('M');
}

/// The server's own words, as far as they are fit for a terminal.
QString printable(const QString& text) {
    constexpr int MOST = 80;
    QString shown;
    for (const QChar character : text.left(MOST))
        shown += character.isPrint() ? character : u'?';
    return shown;
}

/// A parent sees the server's message, about a password that they never typed: the terminal says whose it is.
void logRefusal(const Reply& reply) {
    qWarning("The server at %s refused the app's own account \"%s\" (%s %s). Check %s.",
             qUtf8Printable(SocketProxy::instance().address()), qUtf8Printable(printable(Global::fixUserName())),
             qUtf8Printable(printable(reply.status())), qUtf8Printable(printable(reply.text(1))),
             qUtf8Printable(runtime().deployment().whereToFind("[server] user and password")));
}

bool canRepeatLogin(const LoginVO& login) {
    const bool changesUser = Global::hasLogin() && Global::user() != login.userName;
    return Global::player && !changesUser && canOpenHeader(Global::player->region);
}

void prepareRepeatLogin(PackData& pack, const Player& account) {
    pack.setBLogin(account.region);
    pack.head.dwOperID = toWord(account.operId);
    pack.key = {.dwRandomServer = toWord(account.tokennext), .dwRandomClient = toWord(account.logincnt)};
    pack.dwSector = Global::cntsocket;
}

void prepareFirstLogin(PackData& pack) {
    const auto& deployment = runtime().deployment();
    pack.setALogin();
    pack.head.dwOperID = 0;
    pack.key = {.dwRandomServer = deployment.serverSeed, .dwRandomClient = deployment.clientSeed};
    pack.dwSector = PackData::LOGIN_SECTOR;
}

void saveLoginData(const Reply& reply) {
    selectAccount(Global::user());
    if (!Global::player)
        Global::player = std::make_shared<Player>(Player{.userName = Global::user(), .password = Global::password()});

    auto& account = *Global::player;
    account.operId = reply.text(OperId);
    account.region = reply.text(Region);
    account.tokennext = reply.text(NextToken);
    account.logincnt = reply.text(LoginCount);
    account.cntsocket = reply.text(SocketCount);
    account.name = reply.text(Name);
    account.realName = reply.text(RealName);
    account.savePassword = Global::savePassword;
    account.lastLoginTime = formatDate(Global::nowDate().date());

    if (Global::user() != Global::fixUserName()) {
        account.password = Global::password();
        accounts().insert(account);
    }
}

} // namespace

void LoginCommand::execute(const LoginVO& login) {
    if (login.userName.isEmpty() || login.password.isEmpty()) {
        sendNotification(CoreConst::TOAST, {login.userName.isEmpty() ? "用户名不能为空" : "用户名密码不能为空"});
        sendNotification(CoreConst::LOGIN_UNSUCCESSFUL, {});
        return;
    }
    selectAccount(login.userName);
    if (login.type != LoginVO::FROM_LOGIN_PAGE && login.type != LoginVO::RECONNECTION)
        return;

    auto& pack = PackData::app;
    const bool isRepeat = canRepeatLogin(login);
    if (isRepeat)
        prepareRepeatLogin(pack, *Global::player);
    else
        prepareFirstLogin(pack);
    if (login.type == LoginVO::FROM_LOGIN_PAGE)
        pack.head.dwReqCnt = pack.dwSector = 0;

    trace(isRepeat ? "repeat login" : "first login", login.type);
    SocketProxy::instance().sendLoginCmd(
        {.receiveNotification = CoreConst::VERIFY_LOGIN_RESULT,
         .para = login,
         .sendParameters = {CmdStr::CHK_PASSWD, login.userName, login.password, pack.key.dwRandomClient, ""}});
}

void VerifyLoginResultCommand::refuse(const Reply& reply) {
    const bool isRefusal = reply.status().startsWith('M');
    if (isRefusal && reply.para<LoginVO>().userName == Global::fixUserName())
        logRefusal(reply);
    sendNotification(CoreConst::LOGIN_FAIL, isRefusal ? "" : "数据错误");
    SocketProxy::instance().loginRefused(reply.para<LoginVO>(), reply.status() == CREDENTIALS_INVALID);
}

void VerifyLoginResultCommand::execute(const DataResultVO& package) {
    // Whatever the server sends between an accepted login and the next request answers nothing. The answer is its
    // end package: rows that a faulty server sends before it would each be judged as a login.
    if (Global::hasLogin() || !package.isEnd)
        return;
    const Reply reply(package);
    if (reply.status() == Reply::OK)
        sendNotification(CoreConst::LOGIN_SUCCESS, reply.para<LoginVO>());
    else if (package.type == DataResultVO::ONE_BYTE_ERROR || isWorthRepeating(reply))
        sendNotification(CoreConst::LOGIN_ERROR, reply.para<LoginVO>());
    else
        refuse(reply);
}

void LoginSuccessCommand::execute(const LoginVO& login) {
    sendNotification(CoreConst::LOGIN_SETTING, {&PackData::app, login});
}

void LoginSettingCommand::execute(const LoginSettingVO& setting) {
    const auto& [pack, login] = setting;
    auto& socket = SocketProxy::instance();
    const Reply reply(socket.lastPackage());

    pack->head.dwOperID = toWord(reply.text(OperId));
    pack->key.dwRandomServer = toWord(reply.text(ServerKey));
    ++pack->head.dwReqCnt;
    Global::cntsocket = toWord(reply.text(SocketCount));
    Global::setHasLogin(true);
    saveLoginData(reply);
    socket.loginAnswered();

    // A kept request that this login does not resend would hold the gateway's slot for good.
    const bool isRelogin = login.updateType == LoginVO::NO_UPDATE;
    if (!isRelogin || !login.resendCache)
        socket.failLastRequest();
    if (isRelogin)
        sendNotification(login.completeNotice, login);
    else
        sendNotification(CoreConst::LOGIN_SETTING_COMPLETE, login.updateType);
}

void LoginErrorCommand::execute(const LoginVO& login) {
    if (const auto account = std::exchange(Global::player, nullptr))
        accounts().deleteItem(*account);
    PackData::app.key = {.dwRandomServer = runtime().deployment().serverSeed};
    SocketProxy::instance().loginRejected({login.resendCache, LoginVO::RECONNECTION, login.updateType});
}

void LoginFailCommand::execute() {
    // The connection says whether it tries again.
    Global::player = nullptr;
    Global::setHasLogin(false);
}

} // namespace tendrel
