/*
 * Requests one student's log of one day and lists its entries. The list shows its refresh state
 * from initialize until showEntries ends it, whether or not the request succeeded. Entries pass
 * through entries_, which showEntries empties into the list from the back.
 */
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/reports/tasklog/LogDetailListItem.h"
#include "components/lists/PullToRefreshList.h"
#include "components/text/CpuToGpuTextImage.h"
#include "platform/io/Dates.h"

namespace tendrel {
namespace {

constexpr auto NO_ENTRIES = "这天没有学习记录";

/// One day's study log of a student, the latest entry first. Its switch data is a `LoggedDay`.
class UserLoginInfDetailScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "UserLoginInfDetailScreen";
    UserLoginInfDetailScreen() : DesktopScreen(NAME) { on(GET_LOG_DETAIL, &UserLoginInfDetailScreen::receiveEntries); }

private:
    static constexpr Topic<DataResultVO> GET_LOG_DETAIL{"UserLoginInfDetailScreenGetLogDetail"};

    void initialize() override;
    void onDispose() override;
    void receiveEntries(const Reply& reply);
    void showEntries();

    PullToRefreshList* list_ = nullptr;
    std::vector<UserLoginInfDetailVO> entries_;
};

void UserLoginInfDetailScreen::initialize() {
    const auto [userId, date] = dataAs<LoggedDay>();
    setBackdrop(Palette::SURFACE);
    // Going back hands the user ID over again, because the calendar screen reads it as its own
    // switch data.
    Header& header = addHeader({.back = leadingTo(Screens::USER_LOGIN_INF, userId), .height = 50});
    header.addAt<CpuToGpuTextImage>(Header::Place::Center, 380, 70, formatDate(date, "yyyy-M-d"), "", 42, Qt::black,
                                    true);

    // The rows take their background and characters from this font, so it is built before any
    // reply can add one.
    LogDetailListItem::buildFont();
    list_ = &add<PullToRefreshList>();
    list_->setY(header.height() + 1);
    list_->setSize(325, MyTools::standHeight - list_->y());
    list_->setGap(5);
    list_->startRefresh();

    const QString day = formatDate(date);
    // The query takes a first and a last day; giving the same day twice limits it to that one.
    ask(GET_LOG_DETAIL, {TendrelCmdStr::QUERY_DEALTR, userId, day, day}, {.type = SendCommandVO::QUEUE_SCREEN});
}

void UserLoginInfDetailScreen::onDispose() {
    DesktopScreen::onDispose();
    // Set after the base class has cleaned up, this replaces the backdrop that initialize chose
    // for this screen.
    setBackdrop(QColor(0xEEEEEE));
}

void UserLoginInfDetailScreen::receiveEntries(const Reply& reply) {
    // Three outcomes: a failure has its own hint, a successful reply without rows says that the
    // day has no log, and rows leave the hint empty.
    showLoaded(reply.failed() ? EmptyHint::NOT_LOADED : reply.rows().empty() ? NO_ENTRIES : "");
    if (reply.succeeded())
        for (const Reply row : reply.rows())
            entries_.push_back({.rrl = row.text(4),
                                .startT = row.text(5),
                                .endT = row.text(6),
                                .learnT = row.wholeNumber(7),
                                .numRigth = row.wholeNumber(8),
                                .numWrong = row.wholeNumber(9),
                                .numTotal = row.wholeNumber(10)});
    // Also runs after a failure, with no entries, since the list would otherwise stay in its
    // refresh state.
    showEntries();
}

void UserLoginInfDetailScreen::showEntries() {
    // Taking entries from the back reverses the reply: rows A, B, C are listed as C, B, A. That
    // puts the latest first as long as the reply runs from oldest to latest.
    for (; !entries_.empty(); entries_.pop_back())
        list_->addItem<LogDetailListItem>(entries_.back());
    list_->endRefresh();
    // The day is loaded in one request, so neither pulling down nor reaching the bottom has more
    // to fetch.
    list_->setUsePullRefresh(false);
    list_->setUseBottomMore(false);
}

} // namespace

const ScreenClass Screens::USER_LOGIN_INF_DETAIL = ScreenClass::of<UserLoginInfDetailScreen>();

} // namespace tendrel
