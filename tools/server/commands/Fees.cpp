#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

namespace tendrel::standin {
namespace {

struct Fee {
    int daysAgo;
    const char* operation;
    int amount;
    const char* description;
};

constexpr auto FEES = std::to_array<Fee>({
    {3, "月服务费", -30, "按月扣费"},
    {12, "账户充值", 100, "家长缴费"},
    {33, "月服务费", -30, "按月扣费"},
    {41, "更换学习计划", 0, "免费"},
    {52, "请假退费", 7, "请假七天"},
    {64, "月服务费", -30, "按月扣费"},
    {75, "口语课程包", -45, "单次购买"},
    {94, "月服务费", -30, "按月扣费"},
    {95, "开户充值", 200, "家长缴费"},
});

} // namespace

void addFees(StandInServer& server) {
    server.onStudent(TendrelCmdStr::QRY_BOSS_FEE_LIST, [&](const Request&, const Student& student) {
        std::vector<Fields> rows;
        for (const Fee& fee : FEES) {
            const QString date = formatDate(server.today().addDays(-fee.daysAgo), "yyyy-MM-dd");
            rows.push_back({student.id, date, fee.operation, fee.amount, fee.description});
        }
        return Answer::rows(std::move(rows));
    });
}

} // namespace tendrel::standin
