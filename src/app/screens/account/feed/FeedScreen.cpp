#include "app/screens/account/feed/FeedScreen.h"

#include "app/screens/common/EmptyHint.h"
#include "app/state/AppStores.h"
#include "app/tabbar/BottomTab.h"
#include "framework/assets/Assets.h"

#include <set>

namespace tendrel {
namespace {

constexpr double LIST_WIDTH = 325;
constexpr double EDIT_BAR_HEIGHT = 60;

} // namespace

FeedScreen::FeedScreen(const char* name, Feed feed) : DesktopScreen(name), feed_(std::move(feed)) {
    on(feed_.pageReply, &FeedScreen::receivePage);
}

void FeedScreen::addFeed(Header& header, const std::vector<EditAction>& actions) {
    showTabBar(true);
    list_ = &add<PullToRefreshNewList<SharedNotice>>();
    list_->setY(header.height());
    fitList();
    list_->newerWanted().connect(*this, [this] { pull(0); });
    list_->olderWanted().connect(*this, [this] { pull(items().size()); });

    hint_ = &list_->add<EmptyHint>(QSizeF(width(), list_->height()));

    editButton_ = &header.addAt<HeaderTextButton>(Header::Place::Right, "编辑", feed_.editFrame);
    editButton_->triggered.connect(*this, [this] {
        list_->stopScrolling();
        setEditing(!isEditing_);
    });
    addEditBar(actions);
}

void FeedScreen::addEditBar(const std::vector<EditAction>& actions) {
    editBar_ = &add<Sprite>();
    editBar_->setY(height() - EDIT_BAR_HEIGHT);
    editBar_->setVisible(false);
    editBar_->add<Quad>(width(), EDIT_BAR_HEIGHT, Palette::SURFACE);
    editBar_->add<Quad>(width(), 0.5, Palette::LINE);

    auto& buttons = editBar_->add<Sprite>();
    double x = 0;
    for (const EditAction& action : actions) {
        auto& button = buttons.add<Button>(Assets::getTendrelTexture(action.picture));
        button.triggered.connect(*this, action.run);
        button.setX(x);
        x += button.width() + Theme::GUTTER;
    }
    buttons.centerAt(width() / 2, EDIT_BAR_HEIGHT / 2);
}

void FeedScreen::fitList() {
    list_->setSize(LIST_WIDTH, height() - list_->y() - (isEditing_ ? EDIT_BAR_HEIGHT : BottomTab::HEIGHT));
}

void FeedScreen::hintIfEmpty(const QString& text) {
    hint_->setText(text);
    hint_->setVisible(items().isEmpty());
}

void FeedScreen::setFeedVisible(bool visible) {
    if (!visible)
        setEditing(false);
    list_->setVisible(visible);
    editButton_->setVisible(visible);
}

void FeedScreen::setEditing(bool editing) {
    isEditing_ = editing;
    editButton_->setText(editing ? "取消" : "编辑");
    fitList();
    showTabBar(!editing);
    editBar_->setVisible(editing);
}

void FeedScreen::confirmMarkAllRead(Callback markAll) {
    if (!items().isEmpty())
        confirm("是否将消息全部设为已读", "提醒", {"确定", std::move(markAll)});
}

void FeedScreen::openFeed() {
    const auto* cached = ViewCache::find<std::vector<SharedNotice>>(feed_.itemsKey);
    if (cached && !cached->empty()) {
        list_->setDataProvider(*cached);
        onItemsShown();
        if (const auto* position = ViewCache::find<double>(feed_.positionKey))
            list_->scrollTo(*position);
    } else {
        requestPage(0);
    }
    owner()->transitionStart.connect(*this, [this] { ViewCache::put(feed_.positionKey, list_->scrollPosition()); });
}

void FeedScreen::removeItem(int index) {
    items().removeAt(index);
    hintIfEmpty(feed_.emptyHint);
    ViewCache::forget(feed_.itemsKey);
    ViewCache::forget(feed_.positionKey);
}

void FeedScreen::pull(int start) {
    setEditing(false);
    requestPage(start);
}

void FeedScreen::requestPage(int start) {
    pageRequest_.clear();
    pageStart_ = start;
    // Kept from the SCREEN drop, so that the marks and deletes of this screen cannot cost it the page that a pull
    // asked for. A page that is no longer awaited is dropped all the same.
    sendRequest(pageRequest_, Intent::Ask, feed_.pageReply, pageRequest(start),
                {.type = SendCommandVO::QUEUE_SCREEN, .essential = true, .mostRows = PAGE_SIZE});
}

void FeedScreen::receivePage(const Reply& reply) {
    std::vector<SharedNotice> page;
    if (reply.succeeded()) {
        // A page that starts behind the list's end repeats its last items when newer ones have come meanwhile.
        std::set<QString> held;
        if (pageStart_ != 0)
            for (const SharedNotice& item : items())
                held.insert(item->id);
        for (const Reply row : reply.rows())
            if (NoticeVO item = readItem(row); held.insert(item.id).second)
                page.push_back(std::make_shared<NoticeVO>(std::move(item)));
    }
    if (pageStart_ == 0)
        list_->setDataProvider(std::move(page));
    else
        list_->appendOldData(std::move(page));
    hintIfEmpty(reply.failed() ? EmptyHint::LOAD_FAILED : feed_.emptyHint);
    ViewCache::put(feed_.itemsKey, items().items());
    onItemsShown();
}

void FeedScreen::onDispose() {
    DesktopScreen::onDispose();
    pageRequest_.clear();
}

} // namespace tendrel
