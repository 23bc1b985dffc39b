#include "app/screens/account/admin/DiamondRow.h"

#include "shared/names/CmdStr.h"

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> GET_DIMON{"SuperUserScreenGetDimon"};
constexpr Topic<DataResultVO> SET_DIMON{"SuperUserScreenSetDimon"};

constexpr auto WALLET = "SYSTEM.GAMEGOLD";
constexpr auto QUERY_LABEL = "查询钻石";

} // namespace

DiamondRow::DiamondRow()
    : AdminRow(QUERY_LABEL, {{.prompt = "ID", .maxChars = SHORT_ID_LENGTH}, {.prompt = "钻石", .maxChars = 30}}) {
    on(GET_DIMON, [this](const Reply& reply) { offerWrite(reply); });
    toastOn(SET_DIMON, "钻石修改成功！", "钻石修改失败！");
    on(SET_DIMON, [this](const Reply& reply) {
        offerQuery();
        // What the server has now is read again, for the student whose balance was written.
        if (reply.outcome() == Outcome::Lost && reply.para<QString>() == id())
            query();
    });
    input(0).changed.connect(*this, [this] {
        // A balance that is still on its way is another student's.
        query_.clear();
        offerQuery();
    });
}

void DiamondRow::run() {
    if (!checkId())
        return;
    if (!dimonTmp_)
        return query();
    // A balance that the input cut would be written as if it had been typed; its hint says what it left out.
    const bool isUnchanged = balance_.text() == *dimonTmp_;
    if (isUnchanged && !balance_.isCut())
        toast("钻石没有改变");
    if (isUnchanged || balance_.isCut())
        return offerQuery();
    write(balance_.text());
}

void DiamondRow::query() {
    ask(query_, GET_DIMON, {CmdStr::SEL_GAME_WALLET, id(), WALLET});
}

void DiamondRow::write(const QString& balance) {
    // What the server will have, so that a correction back to what it had is written too.
    dimonTmp_ = balance;
    change(*this, SET_DIMON, {CmdStr::IN_UP_GAME_WALLET, id(), WALLET, balance}, SendCommandVO::QUEUE, id());
}

void DiamondRow::offerWrite(const Reply& reply) {
    if (reply.failed())
        return tell(reply, "查询钻石失败");
    if (reply.status() != Reply::OK)
        return;
    dimonTmp_ = record(reply).text(3);
    balance_.setText(*dimonTmp_);
    button().setLabel("修改");
}

void DiamondRow::offerQuery() {
    dimonTmp_.reset();
    button().setLabel(QUERY_LABEL);
}

} // namespace tendrel
