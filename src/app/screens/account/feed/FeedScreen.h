#pragma once

#include "app/screens/account/feed/NoticeVO.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/HeaderTextButton.h"
#include "components/lists/PullToRefreshNewList.h"

namespace tendrel {

/// What the notices and the news share: a list that is fetched page by page, comes back from the view cache as it was
/// left, and has an edit mode with a bar of buttons in the tab bar's place.
class FeedScreen : public DesktopScreen {
protected:
    static constexpr int PAGE_SIZE = 20;

    struct Feed {
        Topic<DataResultVO> pageReply;
        /// In the view cache.
        QString itemsKey;
        QString positionKey;
        QString emptyHint;
        HeaderTextFrame editFrame{};
    };

    struct EditAction {
        const char* picture;
        Callback run;
    };

    FeedScreen(const char* name, Feed feed);

    /// Adds the list, whose rows are the subclass's to choose, with "编辑" and the bar that it brings up.
    void addFeed(Header& header, const std::vector<EditAction>& actions);
    /// Shows the cached items, or else asks for the first page.
    void openFeed();
    /// The cached items go too, so that the next opening asks the server.
    void removeItem(int index);
    /// Hides or shows the list and "编辑".
    void setFeedVisible(bool visible);
    void confirmMarkAllRead(Callback markAll);

    PullToRefreshNewList<SharedNotice>& list() const { return *list_; }
    ListCollection<SharedNotice>& items() const { return list_->dataProvider(); }
    bool isEditing() const { return isEditing_; }

    virtual Fields pageRequest(int start) const = 0;
    virtual NoticeVO readItem(const Reply& row) const = 0;
    /// Items have come, from the server or from the cache.
    virtual void onItemsShown() = 0;
    virtual void pull(int start);
    virtual void setEditing(bool editing);

    void onDispose() override;

private:
    void addEditBar(const std::vector<EditAction>& actions);
    void fitList();
    void hintIfEmpty(const QString& text);
    void requestPage(int start);
    void receivePage(const Reply& reply);

    Feed feed_;
    PullToRefreshNewList<SharedNotice>* list_ = nullptr;
    Label* hint_ = nullptr;
    HeaderTextButton* editButton_ = nullptr;
    Sprite* editBar_ = nullptr;
    bool isEditing_ = false;

    /// Only the page that was asked for last is heard.
    Scope pageRequest_;
    int pageStart_ = 0;
};

} // namespace tendrel
