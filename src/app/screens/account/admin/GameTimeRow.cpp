#include "app/screens/account/admin/GameTimeRow.h"

#include "platform/io/Dates.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CmdStr.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel {
namespace {

constexpr Topic<DataResultVO> INUP_YULE_INFO{"SuperUserScreenInupYuleInfo"};
constexpr Topic<DataResultVO> GET_MONEY{"SuperUserScreenGetMoney"};
constexpr Topic<DataResultVO> SET_MONEY{"SuperUserScreenSetMonet"};

constexpr auto GAME_TIME = "00.G";
constexpr auto WALLET = "SYSTEM.SMONEY";
constexpr auto FAILED = "游戏时间、金币返还失败";

bool isTodaysGameTime(const Reply& row) {
    return row.text(2) == GAME_TIME && row.text(10).section('-', 0, 0) == formatDate(runtime().now().date());
}

} // namespace

GameTimeRow::GameTimeRow() : AdminRow("返还游戏时间、金币", {{.prompt = "ID", .maxChars = ID_LENGTH}}) {
    on(GET_ALL_YULE_INFO, [this](const Reply& reply) { findRecord(reply); });
    onSuccess(INUP_YULE_INFO, Intent::Change, &GameTimeRow::readCoins);
    onSuccess(GET_MONEY, Intent::Ask, &GameTimeRow::addCoins);
    onSuccess(SET_MONEY, Intent::Change, &GameTimeRow::announce);
}

void GameTimeRow::onSuccess(Topic<DataResultVO> topic, Intent intent, Step step) {
    on(topic, [this, intent, step](const Reply& reply) {
        if (!reply.succeeded())
            return tell(reply, intent == Intent::Change ? toldOfChange(reply, {}, FAILED) : FAILED);
        (this->*step)(reply, reply.para<GameTimeInfoVO>());
    });
}

void GameTimeRow::findRecord(const Reply& reply) {
    if (reply.failed())
        return;
    std::optional<GameTimeInfoVO> gameTimeInfoVo;
    for (const Reply row : reply.rows()) {
        if (isTodaysGameTime(row))
            gameTimeInfoVo = {.operId = id(),
                              .type = GAME_TIME,
                              .day = row.text(3),
                              .date1 = row.text(4),
                              .date2 = row.text(5),
                              .date3 = row.text(6),
                              .date4 = row.text(7),
                              .value1 = row.text(8),
                              .value2 = row.text(9)};
    }
    if (gameTimeInfoVo)
        clearMinutes(*gameTimeInfoVo);
}

void GameTimeRow::clearMinutes(const GameTimeInfoVO& gameTime) {
    // Nobody could book the coins afterwards.
    if (runtime().deployment().operatorName.isEmpty())
        return toast(FAILED);
    change(*this, INUP_YULE_INFO,
           {TendrelCmdStr::INT_UP_ELNARGS_INFO, gameTime.operId, gameTime.type, gameTime.day, gameTime.date1,
            gameTime.date2, gameTime.date3, gameTime.date4, "0", gameTime.value2},
           SendCommandVO::QUEUE_SCREEN, gameTime);
}

void GameTimeRow::readCoins(const Reply&, const GameTimeInfoVO& gameTime) {
    ask(*this, GET_MONEY, {CmdStr::SELECT_WALLET, gameTime.operId, WALLET}, SendCommandVO::QUEUE, gameTime);
}

void GameTimeRow::addCoins(const Reply& wallet, const GameTimeInfoVO& gameTime) {
    const qint64 coins = qint64(record(wallet).wholeNumber(4)) + toWholeNumber(gameTime.value1);
    change(*this, SET_MONEY,
           {TendrelCmdStr::SET_MONEY, "URWM", "82", runtime().deployment().operatorName, "0", "", gameTime.operId,
            WALLET, "0", coins, "0"},
           SendCommandVO::QUEUE, gameTime);
}

void GameTimeRow::announce(const Reply&, const GameTimeInfoVO& gameTime) {
    toast(QString("成功返还：%1 分钟、 %1 个金币").arg(gameTime.value1));
}

} // namespace tendrel
