/*
 * Lists the news in pages on top of FeedScreen, which gets its request from pageRequest() and its
 * items from readItem(). Once items are shown, their image paths go to a PictureRun, and the end
 * of that run refreshes the list so that cards can pick up files that have arrived. Whether an
 * item was read comes from ReadNews on the device, not from the server's row.
 */
#include "app/screens/account/feed/FeedScreen.h"
#include "app/screens/account/news/NewsItemRenderer.h"
#include "app/screens/account/news/PictureRun.h"
#include "app/screens/account/news/ReadNews.h"
#include "app/state/AppStores.h"
#include "app/tabbar/BottomTab.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {
namespace {

constexpr int NEWS_TIP = 1;
constexpr double SPACING = 20;

// Leaves the stored time alone when the cache holds none or an empty one, so that a known time is
// not overwritten with nothing.
void rememberNewestAsSeen() {
    if (const auto* newest = ViewCache::find<QString>(TendrelConst::NEWS_LAST_TIME); newest && !newest->isEmpty())
        appSettings().upValue(TendrelConfigProxy::NEWS_LAST_TIME, *newest);
}

/// The service's news for all parents.
class NewsScreen final : public FeedScreen {
public:
    static constexpr auto NAME = "NewsScreen";
    NewsScreen();

private:
    static constexpr Topic<DataResultVO> GET_APP_NOTICE{"NewsScreenGetAppNotice"};

    void initialize() override;
    Fields pageRequest(int start) const override { return {TendrelCmdStr::QRY_PNEWS, "*", start, PAGE_SIZE}; }
    NoticeVO readItem(const Reply& row) const override;
    void onItemsShown() override { pictures_->start(allOf(&NoticeVO::img)); }
    void pull(int start) override;
    void onDispose() override;

    void markAllRead();
    QStringList allOf(QString NoticeVO::*field) const;

    std::unique_ptr<PictureRun> pictures_ = std::make_unique<PictureRun>();
};

NewsScreen::NewsScreen()
    : FeedScreen(NAME, {.pageReply = GET_APP_NOTICE,
                        .itemsKey = TendrelConst::NEWS_LIST_DATE,
                        .positionKey = TendrelConst::NEWS_LIST_VP,
                        .emptyHint = "暂无新闻",
                        .editFrame = {.field = {50, 30}, .margins = {0, 0, 5, 0}}}) {
    on(NewsItemRenderer::CLICK, [this](const SharedNotice& item) { switchTo(Screens::NEWS_DETAIL, item); });
}

void NewsScreen::initialize() {
    MyTools::bottomTab->hideTip(NEWS_TIP);
    rememberNewestAsSeen();

    addFeed(addHeader({.title = "新闻News"}),
            {{"item_all_readed", [this] { confirmMarkAllRead([this] { markAllRead(); }); }}});
    list().setItemRenderer<NewsItemRenderer>();
    list().setLayout({.gap = SPACING, .top = SPACING, .bottom = SPACING});
    // Connected before openFeed(), so that even a run that finds nothing to fetch and ends at once
    // would be heard.
    pictures_->ended.connect(*this, [this] { items().updateAll(); });
    openFeed();
}

NoticeVO NewsScreen::readItem(const Reply& row) const {
    return {.id = row.text(1),
            .title = row.text(5),
            .time = row.text(2),
            .content = row.text(6),
            .hadRead = ReadNews::ids().contains(row.text(1)),
            .img = row.text(7)};
}

// Does nothing until the list has a data provider.
void NewsScreen::pull(int start) {
    if (list().hasDataProvider())
        FeedScreen::pull(start);
}

// Covers the items loaded so far. The stored IDs serve rows that readItem() reads later, while the
// flags serve the cards already in the list.
void NewsScreen::markAllRead() {
    ReadNews::add(allOf(&NoticeVO::id));
    for (const SharedNotice& item : items())
        item->hadRead = true;
    items().updateAll();
}

// The pointer to a member picks the field, so one loop yields the IDs as well as the image paths,
// in list order and with empty values kept.
QStringList NewsScreen::allOf(QString NoticeVO::*field) const {
    QStringList values;
    for (const SharedNotice& item : items())
        values += (*item).*field;
    return values;
}

void NewsScreen::onDispose() {
    FeedScreen::onDispose();
    // Ends the run with the screen's disposal. The pointer is null from here on, so onItemsShown()
    // must not follow.
    pictures_.reset();
}

} // namespace

const ScreenClass Screens::NEWS = ScreenClass::of<NewsScreen>();

} // namespace tendrel
