/*
 * Checks how the fee list shows its records and how it behaves when the query fails or breaks off.
 * Rows are scripted on the server before the screen opens, then compared with what the list holds.
 */
#include "platform/controls/StandardRow.h"
#include "support/BrokenAnswers.h"
#include "support/Parent.h"

namespace tendrel {
namespace {

struct FeeHistory : AppTest {
    FeeHistory() { parent.signIn(); }
};

// Only whole numbers get the colour of their sign: 30 is green and -30 red. Both "-0.5" and "30元"
// stay grey, and the text is shown unchanged in all four cases.
TEST_F(FeeHistory, ShowsAmountsAsReceivedInTheColourOfTheirSign) {
    const std::vector<RowText> expected{{"充值\n2025-04-01", "30", QColor(0x8AC609)},
                                        {"充值\n2025-04-01", "-30", QColor(0xFF0000)},
                                        {"充值\n2025-04-01", "-0.5", QColor(0x999999)},
                                        {"充值\n2025-04-01", "30元", QColor(0x999999)}};
    std::vector<Fields> records;
    for (const RowText& row : expected)
        records.push_back({"1001", "2025-04-01", "充值", row.accessory, "备注"});
    server.on(TendrelCmdStr::QRY_BOSS_FEE_LIST, standin::Answer::rows(records));
    parent.open(Screens::FEE_HISTORY);

    EXPECT_THAT(server.lastParameters(TendrelCmdStr::QRY_BOSS_FEE_LIST), ElementsAre(School::ONLY_CHILD_ID));
    EXPECT_FALSE(parent.showsTabBar());
    const auto rows = parent.findAll<StandardRow>();
    ASSERT_EQ(rows.size(), expected.size());
    for (const StandardRow* row : rows) {
        // Rows are matched by their own index, so the order in which findAll() returns them does
        // not matter.
        const auto& [label, amount, color] = expected.at(row->index());
        EXPECT_THAT(row->data(), testing::FieldsAre(label, amount, color));
    }
}

TEST_F(FeeHistory, StaysEmptyWhenTheQueryFailsAndLeadsBackToTheMenu) {
    server.failNext(TendrelCmdStr::QRY_BOSS_FEE_LIST, Fault::ErrorStatus);
    parent.open(Screens::FEE_HISTORY);
    EXPECT_THAT(parent.findAll<StandardRow>(), IsEmpty());
    EXPECT_THAT(parent.toasts(), SizeIs(1));

    server.on(TendrelCmdStr::QRY_BOSS_FEE_LIST, standin::Answer::rows({{"1001"}, {"1001"}, {"1001"}}));
    for (const BrokenAnswer& broken : AFTER_ROWS) {
        // The answer breaks after two of its three rows, and those two must not stay in the list.
        broken.plan(server, TendrelCmdStr::QRY_BOSS_FEE_LIST, 2);
        parent.open(Screens::MAIN_MENU).open(Screens::FEE_HISTORY).advance(broken.lasts);
        EXPECT_THAT(parent.findAll<StandardRow>(), IsEmpty());
    }

    parent.back().advance(1s);
    EXPECT_EQ(parent.screen(), "MainMenuScreen");
}

} // namespace
} // namespace tendrel
