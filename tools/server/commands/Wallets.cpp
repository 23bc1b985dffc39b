/*
 * Keeps three counters for each student and answers the commands that read or overwrite them. The
 * constructor fills the table from the server's school, and the handlers fetch it from the
 * server's state on each request, so an amount stored by one command shows in the next answer that
 * reads it. Writes carry the new total, not a difference.
 */
#include "server/commands/Wallets.h"

#include "platform/io/Dates.h"
#include "platform/io/Numbers.h"
#include "server/StandInServer.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

constexpr int DAILY_GAME_MINUTES = 60;

// Text that is no number becomes -1 and so fails the same test as a negative one. The old amount
// survives a refusal, and "0" is accepted.
Answer setAmount(int& amount, const QString& text) {
    if (parseNumber(text).value_or(-1) < 0)
        return Answer::error("数额不正确");
    amount = toInt(text);
    return Answer::single();
}

} // namespace

Wallets::Wallets(StandInServer& server) {
    for (const Student& student : server.school().students) {
        byId[student.id] = {.coins = student.figure("coins", {}, 200, 2000),
                            .diamonds = student.figure("diamonds", {}, 10, 99),
                            .gameMinutes = student.figure("game", server.today(), 5, 40)};
    }
}

void addWallets(StandInServer& server) {
    // Returns a reference, so setAmount changes the stored wallet and not a copy. The handlers
    // copy this closure, which still refers to the server after addWallets has returned.
    const auto walletOf = [&](const Student& student) -> auto& {
        return server.state<Wallets>().byId[student.id];
    };

    server.onStudent(CmdStr::SELECT_WALLET, [=](const Request& request, const Student& student) {
        return Answer::single(byNumber({{1, student.id}, {2, request.text(2)}, {4, walletOf(student).coins}}));
    });
    // The student's ID is field 6 here, so the handler finds the student itself and must answer
    // for an unknown one.
    server.on(TendrelCmdStr::SET_MONEY, [=, &server](const Request& request) {
        const Student* student = server.school().find(request.text(6));
        return student ? setAmount(walletOf(*student).coins, request.text(9)) : School::noSuchStudent();
    });

    server.onStudent(CmdStr::SEL_GAME_WALLET, [=](const Request& request, const Student& student) {
        return Answer::single({student.id, request.text(2), walletOf(student).diamonds});
    });
    server.onStudent(CmdStr::IN_UP_GAME_WALLET, [=](const Request& request, const Student& student) {
        return setAmount(walletOf(student).diamonds, request.text(3));
    });

    server.onStudent(TendrelCmdStr::QRY_ELNARGS_INFO, [=, &server](const Request&, const Student& student) {
        const QString day = formatDate(server.today());
        return Answer::rows({{student.id, "00.G", "1", day, day, day, day, walletOf(student).gameMinutes,
                              DAILY_GAME_MINUTES, formatDate(server.now(), WIRE_DATE_TIME)}});
    });
    server.onStudent(TendrelCmdStr::INT_UP_ELNARGS_INFO, [=](const Request& request, const Student& student) {
        return setAmount(walletOf(student).gameMinutes, request.text(8));
    });
}

} // namespace tendrel::standin
