#include "server/commands/Logins.h"

#include "shared/names/CmdStr.h"

#include <QRandomGenerator>

namespace tendrel::standin {
namespace {

constexpr auto FIRST_LOGIN = "C101";

QByteArray headerCharacters(const PackHead& head) {
    return QByteArray().append(head.cDatType).append(head.cCmdType).append(head.byPkgCnt).append(head.byPkgIdx);
}

} // namespace

std::vector<Logins::Ticket> Logins::ticketsFor(const PackHead& head) const {
    if (headerCharacters(head) == FIRST_LOGIN && !isRepeat(head))
        return {{.key = {settings_.serverSeed, settings_.clientSeed}}};
    if (headerCharacters(head) != REGION || head.dwOperID != OPERATOR_ID)
        return {};

    auto tickets = tickets_;
    // The login page's login starts the counter and the sector anew.
    if (head.dwReqCnt == 0)
        for (auto& ticket : tickets)
            ticket.sector = 0;
    return tickets;
}

Answer Logins::logIn(const Request& request) {
    if (refusal_.timesLeft != 0) {
        if (refusal_.timesLeft > 0)
            --refusal_.timesLeft;
        return Answer::error(REFUSAL_MESSAGE, refusal_.status);
    }
    if (request.text(1) != settings_.user || request.text(2) != settings_.password)
        return Answer::error("用户名或密码错误", "M10");

    // Seeded, so that every run of a test sees the same bytes.
    QRandomGenerator keys(++loginCount_);
    const Ticket next{.key = {keys(), 1000 + loginCount_}, .sector = 40 + loginCount_};
    tickets_.push_back(next);
    return Answer::single(byNumber({{OPERATOR_ID_FIELD, OPERATOR_ID},
                                    {2, settings_.user},
                                    {3, REGION},
                                    {4, next.key.dwRandomServer},
                                    {5, next.sector},
                                    {6, "家长公共账号"},
                                    {7, "家长"},
                                    {10, next.key.dwRandomClient},
                                    {SERVER_KEY_FIELD, keys()}}));
}

void addLogins(StandInServer& server) {
    server.on(CmdStr::CHK_PASSWD, [&](const Request& request) { return server.state<Logins>().logIn(request); });
}

} // namespace tendrel::standin
