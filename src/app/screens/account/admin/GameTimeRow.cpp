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
    onSuccess(INUP_YULE_INFO, &GameTimeRow::readCoins);
    onSuccess(GET_MONEY, &GameTimeRow::addCoins);
    onSuccess(SET_MONEY, &GameTimeRow::announce);
}

void GameTimeRow::onSuccess(Topic<DataResultVO> topic, Step step) {
    on(topic, [this, step](const Reply& reply) {
        if (reply.failed())
            return toast(FAILED);
        (this->*step)(reply, reply.para<GameTimeInfoVO>());
    });
}

void GameTimeRow::findRecord(const Reply& reply) {
    if (reply.isEnd()) {
        if (const auto record = std::exchange(gameTimeInfoVo_, std::nullopt))
            clearMinutes(*record);
    } else if (isTodaysGameTime(reply)) {
        gameTimeInfoVo_ = {.operId = id(),
                           .type = GAME_TIME,
                           .day = reply.text(3),
                           .date1 = reply.text(4),
                           .date2 = reply.text(5),
                           .date3 = reply.text(6),
                           .date4 = reply.text(7),
                           .value1 = reply.text(8),
                           .value2 = reply.text(9)};
    }
}

void GameTimeRow::clearMinutes(const GameTimeInfoVO& record) {
    // Nobody could book the coins afterwards.
    if (runtime().deployment().operatorName.isEmpty())
        return toast(FAILED);
    request(*this, INUP_YULE_INFO,
            {TendrelCmdStr::INT_UP_ELNARGS_INFO, record.operId, record.type, record.day, record.date1, record.date2,
             record.date3, record.date4, "0", record.value2},
            SendCommandVO::QUEUE_SCREEN, record);
}

void GameTimeRow::readCoins(const Reply&, const GameTimeInfoVO& record) {
    request(*this, GET_MONEY, {CmdStr::SELECT_WALLET, record.operId, WALLET}, SendCommandVO::QUEUE, record);
}

void GameTimeRow::addCoins(const Reply& wallet, const GameTimeInfoVO& record) {
    const qint64 coins = qint64(wallet.integer(4)) + toInt(record.value1);
    request(*this, SET_MONEY,
            {TendrelCmdStr::SET_MONEY, "URWM", "82", runtime().deployment().operatorName, "0", "", record.operId,
             WALLET, "0", coins, "0"},
            SendCommandVO::QUEUE, record);
}

void GameTimeRow::announce(const Reply&, const GameTimeInfoVO& record) {
    toast(QString("成功返还：%1 分钟、 %1 个金币").arg(record.value1));
}

} // namespace tendrel
