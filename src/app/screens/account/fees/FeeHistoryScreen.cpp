/*
 * Shows the fee records of the chosen child, each with its amount coloured by sign. The
 * constructor ties GOT_DATA to addRecords, and initialize hands the list an empty collection, puts
 * up the loading state and sends one query. The answer reaches addRecords, which turns its rows
 * into HisVO records in that collection, while rowOf gives the list the text and colour of a
 * record.
 */
#include "app/screens/common/DesktopScreen.h"
#include "platform/controls/List.h"

namespace tendrel {
namespace {

constexpr auto NO_RECORDS = "暂无缴费记录";
constexpr QColor CREDIT{0x8A, 0xC6, 0x09};
constexpr QColor DEBIT{0xFF, 0x00, 0x00};
constexpr QColor NO_CHANGE{0x99, 0x99, 0x99};

/// One fee record.
struct HisVO {
    QString custid;
    QString operDate;
    QString oper;
    QString num; ///< The signed amount.
    QString description;
};

RowText rowOf(const HisVO& record) {
    // Only the sign of the parsed number counts: -30 gives DEBIT, 30 gives CREDIT and 0 gives
    // NO_CHANGE. The row shows the server's own text, not this number.
    const int amount = toWholeNumber(record.num);
    const QColor color = amount == 0 ? NO_CHANGE : amount > 0 ? CREDIT : DEBIT;
    return {.label = record.oper + '\n' + record.operDate, .accessory = record.num, .accessoryColor = color};
}

/// The chosen child's fee records, in the server's order.
class FeeHistoryScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "FeeHistoryScreen";
    FeeHistoryScreen() : DesktopScreen(NAME) { on(GOT_DATA, &FeeHistoryScreen::addRecords); }

private:
    static constexpr Topic<DataResultVO> GOT_DATA{"FeeHistoryScreenGOT_DATA"};

    void initialize() override;
    void addRecords(const Reply& reply);

    ListCollection<HisVO> records_;
};

void FeeHistoryScreen::initialize() {
    showTabBar(false);
    const Header& header = addHeader({.back = leadingTo(Screens::MAIN_MENU)});

    auto& list = add<List<HisVO>>();
    list.setY(header.height());
    list.setSize(width(), height() - header.height());
    list.setStandardRows(rowOf);
    list.setDataProvider(records_);
    showLoading();

    ask(GOT_DATA, {TendrelCmdStr::QRY_BOSS_FEE_LIST, MyTools::myChild.operId}, {.type = SendCommandVO::QUEUE_SCREEN});
}

// Records of an answer that broke off are not shown: the parent could not tell that some are missing.
void FeeHistoryScreen::addRecords(const Reply& reply) {
    if (!reply.succeeded())
        return showLoadFailed();
    // An answer without rows is still a success, so it gets a hint of its own and not the failure
    // notice.
    showLoaded(reply.rows().empty() ? NO_RECORDS : "");
    // The fields are read from column 1 on; column 0 is passed over.
    for (const Reply row : reply.rows())
        records_.append({.custid = row.text(1),
                         .operDate = row.text(2),
                         .oper = row.text(3),
                         .num = row.text(4),
                         .description = row.text(5)});
}

} // namespace

const ScreenClass Screens::FEE_HISTORY = ScreenClass::of<FeeHistoryScreen>();

} // namespace tendrel
