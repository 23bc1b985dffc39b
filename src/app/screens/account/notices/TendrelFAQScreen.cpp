/*
 * Shows the notices in FeedScreen's list and a QuestionView over the same area, with the header
 * menu switching between them. Deleting and marking read are runs of single requests: each
 * successful reply updates the list and asks for the next notice, until nothing is selected or
 * unread. A failed reply ends the run. Replies find their notice again by its ID, because the list
 * may have changed in the meantime.
 */
#include "app/screens/account/feed/FeedScreen.h"
#include "app/screens/account/notices/HeaderDownMenu.h"
#include "app/screens/account/notices/NoticeItemRenderer.h"
#include "app/screens/account/notices/QuestionView.h"
#include "app/tabbar/BottomTab.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

/// The "notify" tab: the chosen child's notices, or the parent's questions to the service.
class TendrelFAQScreen final : public FeedScreen {
public:
    static constexpr auto NAME = "TendrelFAQScreen";
    TendrelFAQScreen();

private:
    static constexpr Topic<DataResultVO> GET_APP_NOTICE{"TendrelFAQScreenGetAppNotice"};
    static constexpr Topic<DataResultVO> DEL_NOTICE{"TendrelFAQScreenDelNotice"};
    static constexpr Topic<DataResultVO> SET_NOTICE_READ{"TendrelFAQScreenSetNoticeRead"};

    void initialize() override;
    Fields pageRequest(int start) const override;
    NoticeVO readItem(const Reply& row) const override;
    // Notices fresh from the server know nothing of the edit mode, so it is applied again whenever
    // items are shown.
    void onItemsShown() override { applyEditMode(); }
    void setEditing(bool editing) override;

    void choose(HeaderDownMenu::Type type);
    void applyEditMode();
    void selectAll();
    void confirmDelete();
    void deleteNext();
    void removeDeleted(const Reply& reply);
    void markNextRead();
    void showRead(const Reply& reply);
    void lookUpIfLost(const Reply& reply);
    void requestFor(const SharedNotice& notice, const char* command, Topic<DataResultVO> replyTo) const;
    int indexAnswered(const Reply& reply) const;

    HeaderTextButton* selectAllButton_ = nullptr;
    QuestionView* questions_ = nullptr;
};

TendrelFAQScreen::TendrelFAQScreen()
    : FeedScreen(NAME, {.pageReply = GET_APP_NOTICE,
                        .itemsKey = TendrelConst::NOTICE_LIST_DATE,
                        .positionKey = TendrelConst::NOTICE_LIST_VP,
                        .emptyHint = "暂无消息"}) {
    on(DEL_NOTICE, &TendrelFAQScreen::removeDeleted);
    on(SET_NOTICE_READ, &TendrelFAQScreen::showRead);
    on(NoticeItemRenderer::CLICK, [this](const SharedNotice& notice) { switchTo(Screens::NOTICE_DETAIL, notice); });
}

void TendrelFAQScreen::initialize() {
    MyTools::bottomTab->hideTip(BottomTab::NOTICE_TIP);
    Header& header = addHeader({});
    auto& menu = header.addAt<HeaderDownMenu>(Header::Place::Center);
    menu.itemSelected.connect(*this, [this](HeaderDownMenu::Type type) { choose(type); });
    selectAllButton_ = &header.addAt<HeaderTextButton>(Header::Place::Left, "全选");
    selectAllButton_->triggered.connect(*this, [this] { selectAll(); });
    selectAllButton_->setVisible(false);

    addFeed(header, {{"item_del", [this] { confirmDelete(); }},
                     {"item_all_readed", [this] { confirmMarkAllRead([this] { markNextRead(); }); }}});
    list().setItemRenderer<NoticeItemRenderer>();
    list().setRowHeight(NoticeItemRenderer::HEIGHT);
    list().setLayout({.bottom = NoticeItemRenderer::HEIGHT});
    list().setSelectionMode(SelectionMode::Multiple);

    // Takes over the list's place, so it has to be made after addFeed() and the list's setup.
    questions_ = &add<QuestionView>(QRectF(list().position(), list().size()));
    openFeed();
}

Fields TendrelFAQScreen::pageRequest(int start) const {
    return {TendrelCmdStr::QRY_VYR_NOTICE, MyTools::myChild.operId, "", start, PAGE_SIZE};
}

NoticeVO TendrelFAQScreen::readItem(const Reply& row) const {
    // Unlike the news, the read mark comes with the row; anything but "Y" counts as unread.
    return {.id = row.text(1),
            .title = row.text(5),
            .time = row.text(4),
            .content = row.text(6),
            .hadRead = row.text(3) == "Y"};
}

// Opening also requests a page, so each change to the questions brings older ones in.
void TendrelFAQScreen::choose(HeaderDownMenu::Type type) {
    setFeedVisible(type == HeaderDownMenu::Type::Notices);
    if (type == HeaderDownMenu::Type::Questions)
        questions_->open();
    else
        questions_->close();
}

void TendrelFAQScreen::setEditing(bool editing) {
    // The base goes first, because applyEditMode() asks isEditing() for the new state.
    FeedScreen::setEditing(editing);
    selectAllButton_->setVisible(editing);
    // Cleared on entering and on leaving, so that a deletion concerns only what was chosen in the
    // current round.
    list().clearSelection();
    applyEditMode();
}

// The mode is copied into each notice because the row's renderer looks only at its data.
// updateAll() then has the rows laid out anew.
void TendrelFAQScreen::applyEditMode() {
    for (const SharedNotice& notice : items())
        notice->isEdit = isEditing();
    items().updateAll();
}

void TendrelFAQScreen::selectAll() {
    list().selectAll();
    list().scrollToEnd(200ms);
}

void TendrelFAQScreen::confirmDelete() {
    // With nothing selected, the question is not even asked.
    if (!list().selectedIndices().empty())
        confirm("是否删除已选信息？", "提醒", {"确定", [this] { deleteNext(); }});
}

// The selection itself is the queue: each step takes its first index, and an empty selection ends
// the run. It is read anew every time, since removing a row moves those behind it.
void TendrelFAQScreen::deleteNext() {
    if (const auto& selected = list().selectedIndices(); !selected.empty())
        requestFor(items().at(*selected.begin()), TendrelCmdStr::DEL_NOTICE, DEL_NOTICE);
}

void TendrelFAQScreen::removeDeleted(const Reply& reply) {
    if (!reply.succeeded())
        return lookUpIfLost(reply);
    // The row goes only after the server has confirmed, so a notice it refused to delete stays in
    // the list.
    removeItem(indexAnswered(reply));
    deleteNext();
}

void TendrelFAQScreen::markNextRead() {
    // Searches from the top at each step. With the flags read, unread, unread, the second notice
    // is requested, then the third, and the next search finds none and ends the run.
    const auto unread = std::ranges::find(items().items(), false, &NoticeVO::hadRead);
    if (unread != items().end())
        requestFor(*unread, TendrelCmdStr::SET_NOTICE_READED, SET_NOTICE_READ);
}

void TendrelFAQScreen::showRead(const Reply& reply) {
    // The run must not go on after a failure: the notice would still be unread, and markNextRead()
    // would request the same one again and again.
    if (!reply.succeeded())
        return lookUpIfLost(reply);
    reply.para<SharedNotice>()->hadRead = true;
    // A pull meanwhile may have put a copy of the notice in its place, which the server read before the mark.
    const int index = indexAnswered(reply);
    // Marking the listed copy also keeps the run moving, since an unread one would be picked again
    // by the next search.
    if (index >= 0)
        items().at(index)->hadRead = true;
    items().updateAt(index);
    markNextRead();
}

// The run stops there. The list as the server has it now shows what was deleted or read.
void TendrelFAQScreen::lookUpIfLost(const Reply& reply) {
    // Other failures leave the list as it is. Only a lost reply leaves open whether the server
    // made the change, so the list is fetched again from its start.
    if (reply.outcome() != Outcome::Lost)
        return;
    toast(CHANGE_NOT_KNOWN);
    pull(0);
}

void TendrelFAQScreen::requestFor(const SharedNotice& notice, const char* command, Topic<DataResultVO> replyTo) const {
    // The notice itself goes along as the parameter, which is how the reply handlers know which
    // one was answered.
    change(replyTo, {command, notice->id}, {.para = notice, .type = SendCommandVO::QUEUE_SCREEN, .essential = true});
}

// By its ID, since a refresh may have put another object in the notice's place.
int TendrelFAQScreen::indexAnswered(const Reply& reply) const {
    const auto found = std::ranges::find(items().items(), reply.para<SharedNotice>()->id, &NoticeVO::id);
    // Gives -1 when the notice is no longer in the list, which callers must reckon with before
    // using it as an index.
    return found == items().end() ? -1 : static_cast<int>(found - items().begin());
}

} // namespace

const ScreenClass Screens::TENDREL_FAQ = ScreenClass::of<TendrelFAQScreen>();

} // namespace tendrel
