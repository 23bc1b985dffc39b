#pragma once

#include "app/screens/account/admin/AdminRow.h"

namespace tendrel {

/// A student's game time of one day.
struct GameTimeInfoVO {
    QString operId;
    QString type;
    QString day;
    QString date1;
    QString date2;
    QString date3;
    QString date4;
    QString value1; ///< The minutes that were played, at a coin each.
    QString value2;
};

/// Gives back today's game time and the coins it cost, once the answer with the student's records arrives as
/// `GET_ALL_YULE_INFO`. Its button does not ask for them yet.
class GameTimeRow final : public AdminRow {
public:
    static constexpr Topic<DataResultVO> GET_ALL_YULE_INFO{"SuperUserScreenGetAllYuleInfo"};

    GameTimeRow();

private:
    using Step = void (GameTimeRow::*)(const Reply&, const GameTimeInfoVO&);

    void run() override { toast("还用不了O..."); }
    void onSuccess(Topic<DataResultVO> topic, Intent intent, Step step);

    void findRecord(const Reply& reply);
    void clearMinutes(const GameTimeInfoVO& gameTime);
    void readCoins(const Reply& reply, const GameTimeInfoVO& gameTime);
    void addCoins(const Reply& wallet, const GameTimeInfoVO& gameTime);
    void announce(const Reply& reply, const GameTimeInfoVO& gameTime);
};

} // namespace tendrel
