/*
 * Lists the leave days of the chosen child and cancels one after a question. load empties the list
 * and asks for a span of days, and collect puts the answer in. Rows report taps by notification,
 * and only the question's button leads on to cancel. The date travels with that request as its
 * para, so removeCancelled learns from the reply which day to take out. When the outcome is
 * unknown, control goes back to load.
 */
#include "app/screens/account/leave/Ask4LeaveItemRenderer.h"
#include "app/screens/account/leave/LeaveRules.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/EmptyHint.h"
#include "app/screens/common/HeaderTextButton.h"
#include "components/lists/PullToRefreshNewList.h"
#include "platform/io/Dates.h"
#include "shared/state/Global.h"

namespace tendrel {
namespace {

constexpr auto NO_LEAVE = "近期没有请假";

/// The chosen child's leave days around today, each of which can be cancelled.
class AskForLeaveListScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "AskForLeaveListScreen";
    AskForLeaveListScreen() : DesktopScreen(NAME) {
        on(GET_BREAK_LIST, &AskForLeaveListScreen::collect);
        on(BACK_BREAK, &AskForLeaveListScreen::removeCancelled);
        // A tap on the row and one on its delete button end in the same question, so neither
        // cancels a day by itself.
        on(Ask4LeaveItemRenderer::CLICKED, &AskForLeaveListScreen::askToCancel);
        on(Ask4LeaveItemRenderer::DELETED, &AskForLeaveListScreen::askToCancel);
    }

private:
    static constexpr Topic<DataResultVO> GET_BREAK_LIST{"AskForLeaveListScreenGetBreakList"};
    static constexpr Topic<DataResultVO> BACK_BREAK{"AskForLeaveListScreenBackBreak"};

    void initialize() override;
    void load();
    void collect(const Reply& reply);
    void askToCancel(const Ask4LeaveItemRenderer::Choice& choice);
    void cancel(const QString& date);
    void removeCancelled(const Reply& reply);
    // It looks at the list as it is now, so call it after the list has changed. With days in the
    // list the text is dropped and the hint cleared.
    void hintIfEmpty(const QString& text) { hint_->setText(list_->dataProvider().isEmpty() ? text : QString()); }

    PullToRefreshNewList<LeaveDay>* list_ = nullptr;
    Label* hint_ = nullptr;
};

void AskForLeaveListScreen::initialize() {
    showTabBar(false);
    Header& header = addHeader({.title = "请假详情", .back = leadingTo(Screens::MAIN_MENU)});
    // The leave form is told to come back to this list.
    header.addAt<HeaderTextButton>(Header::Place::Right, "请假")
        .triggered.connect(*this, leadingTo(Screens::ASK_FOR_LEAVE, Screens::BackTo{&Screens::ASK_FOR_LEAVE_LIST}));

    list_ = &add<PullToRefreshNewList<LeaveDay>>();
    list_->setY(header.height());
    list_->setSize(width(), height() - header.height());
    list_->setLayout({.bottom = 75});
    list_->setItemRenderer<Ask4LeaveItemRenderer>();
    // load fetches the whole span in one request, so there is no further page to ask for at the
    // bottom.
    list_->setNeedBottomLoad(false);
    list_->newerWanted().connect(*this, [this] { load(); });
    hint_ = &list_->add<EmptyHint>(list_->size());
    // This comes last, because load uses list_ and its answer writes to hint_.
    load();
}

void AskForLeaveListScreen::load() {
    list_->dataProvider().clear();
    // Counts from the current date: on 10 March the two calls below give 3 March and 25 March.
    const auto dayFromNow = [](int days) {
        return formatDate(Global::nowDate() + days * MyTools::ONE_DAY_TIME, WIRE_DATE);
    };
    // Were it refused, the list would stay empty.
    ask(GET_BREAK_LIST, {TendrelCmdStr::QRY_BREAK_DAY, MyTools::myChild.operId, dayFromNow(-7), dayFromNow(15)},
        {.essential = true});
}

// The days that came before a failure are shown too.
void AskForLeaveListScreen::collect(const Reply& reply) {
    std::vector<LeaveDay> days;
    for (const Reply row : reply.rows())
        days.push_back({row.text(1)});
    // The whole content is replaced, so a second answer cannot double the days.
    list_->setDataProvider(std::move(days));
    // A failure is hinted at only when no day came with it.
    hintIfEmpty(reply.failed() ? EmptyHint::LOAD_FAILED : NO_LEAVE);
}

void AskForLeaveListScreen::askToCancel(const Ask4LeaveItemRenderer::Choice& choice) {
    // The button's callback keeps its own copy of the date, as the reference to the choice need
    // not last until the answer.
    confirm("您确定要撤销 " + choice.date + " 的请假吗？", "撤销请假",
            {"确认", [this, date = choice.date] { cancel(date); }});
}

void AskForLeaveListScreen::cancel(const QString& date) {
    // A single day is sent as a period that starts and ends on it.
    const QString period = LeaveRules::wirePeriod(date, date);
    change(BACK_BREAK, {TendrelCmdStr::STD_BACK4_BREAK, MyTools::myChild.operId, operatorId(), period, "撤销请假"},
           {.para = LeaveDay{date}, .essential = true});
}

void AskForLeaveListScreen::removeCancelled(const Reply& reply) {
    // The days as the server has them now show whether it was cancelled.
    if (reply.outcome() == Outcome::Lost) {
        toast(CHANGE_NOT_KNOWN);
        return load();
    }
    // The day stays in the list unless its cancellation succeeded.
    if (!reply.succeeded())
        return;
    toast("成功撤销请假");
    // Not by its index: the list may have been loaded again since the question.
    list_->dataProvider().remove(reply.para<LeaveDay>());
    // That may have been the last day in the list.
    hintIfEmpty(NO_LEAVE);
}

} // namespace

const ScreenClass Screens::ASK_FOR_LEAVE_LIST = ScreenClass::of<AskForLeaveListScreen>();

} // namespace tendrel
