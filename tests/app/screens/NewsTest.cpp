#include "server/commands/News.h"

#include "app/state/AppStores.h"
#include "platform/controls/ImageLoader.h"
#include "platform/controls/WebView.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/state/Global.h"
#include "support/FeedTest.h"

#include <QFile>

namespace tendrel {
namespace {

using TendrelCmdStr::QRY_PNEWS;

constexpr auto DOWNLOAD = CmdStr::DOWN_HOST_FILE;
const QString FOLDER = standin::News::PICTURE_FOLDER;

struct News : FeedTest {
    /// Items "1", "2", … with the titles "新闻1", "新闻2", … and no page. The server has each picture but "gone.png".
    void publish(const QStringList& pictures) {
        const QByteArray png = *server.files().find(demoPicture);
        articles.clear();
        for (const QString& picture : pictures) {
            const QString id = QString::number(articles.size() + 1);
            articles.push_back({id, server.now(), "新闻" + id, "", picture});
            if (!picture.endsWith("gone.png"))
                server.files().add(picture, png);
        }
    }
    void open() { parent.signIn().open(Screens::NEWS); }
    /// For each card in view that has room for a picture, whether it shows one.
    std::vector<bool> picturesShown() {
        auto loaders = parent.findAll<ImageLoader>();
        std::ranges::sort(loaders, {}, [](const ImageLoader* loader) { return loader->stageBounds().top(); });
        std::vector<bool> shown;
        for (const ImageLoader* loader : loaders)
            shown.push_back(loader->hasPicture());
        return shown;
    }
    QStringList downloads() const { return parameters(DOWNLOAD, 1); }
    static QString readIds() { return appSettings().getValue(TendrelConfigProxy::NEWS_READ_IDS); }

    // A reference into the server's state, so edits take effect there. demoPicture is declared
    // after it and copies the first path before publish() clears the list.
    std::vector<standin::Article>& articles = server.state<standin::News>().articles;
    const QString demoPicture = articles.front().picture;
};

TEST_F(News, OpenTheirArticlesInTheWebViewWhoseEngineIsLoadedOnlyThen) {
    const auto isEngineLoaded = [] {
        // The process's own memory map lists the libraries it has loaded, which shows whether the
        // engine is in without calling it.
        QFile libraries("/proc/self/maps");
        return libraries.open(QFile::ReadOnly) && libraries.readAll().contains("WebEngineCore");
    };
    open();
    EXPECT_FALSE(isEngineLoaded());
    EXPECT_EQ(appSettings().getValue(TendrelConfigProxy::NEWS_LAST_TIME), "20250415-180000");

    parent.tap(articles.front().title);
    const QPointF ruleBesideHeading{22, 80};
    // The engine paints and names the page in messages of their own, in either order.
    ASSERT_TRUE(parent.waitUntil([&] {
        return parent.colorAt(ruleBesideHeading) == Palette::ACCENT &&
               parent.the<WebView>().title() == articles.front().title;
    }));
    EXPECT_TRUE(isEngineLoaded());

    parent.advance(1s);
    parent.back().advance(1s);
    EXPECT_EQ(parent.screen(), "NewsScreen");
    EXPECT_THAT(parent.findAll<WebView>(), IsEmpty());

    // The next article comes in a page that was made beforehand.
    parent.tap(articles[1].title);
    EXPECT_TRUE(parent.waitUntil([&] { return parent.the<WebView>().title() == articles[1].title; }));
}

TEST_F(News, NeverOpenALocalFileAsAnArticle) {
    publish({"N"});
    articles[0].address = "file:///etc/passwd";
    open();
    parent.tap("新闻1").advance(1s);
    // An empty WebView together with the message shows that the address was turned down before a
    // page was made for it.
    EXPECT_THAT(parent.the<WebView>().childItems(), IsEmpty());
    EXPECT_TRUE(parent.shows("页面加载失败"));
}

TEST_F(News, ArePagedFromTheItemsHeldAndComeBackWhereTheyWereLeft) {
    QStringList pictures(45, "N");
    pictures[2] = pictures[30] = FOLDER + "a.png";
    publish(pictures);
    open();
    // The first pull fails and the second asks from 20 again, as the start is the number of items
    // held. Once 45 are held, the last pull asks from 45 and adds nothing.
    server.failNext(QRY_PNEWS, Fault::ErrorStatus);
    pullPastEnd();
    pullPastEnd();
    parent.drag({160, 450}, {160, 200});

    const double top = parent.the("新闻21").stageBounds().top();
    parent.tap("新闻21").advance(1s);
    parent.tap("backBtn").advance(1s);
    ASSERT_TRUE(parent.shows("新闻21"));
    EXPECT_NEAR(parent.the("新闻21").stageBounds().top(), top, 1);

    pullPastEnd();
    pullPastEnd();
    EXPECT_THAT(parameters(QRY_PNEWS, 2), ElementsAre("0", "20", "20", "40", "45"));
    EXPECT_EQ(ids().size(), 45);
}

TEST_F(News, AreMarkedReadOnTheDeviceOnceEachAndDimmed) {
    publish({"N", "", "N"});
    open();
    const QColor unread = colorOf("新闻2");
    // The second visit must not add the ID again: "2," stays as it is, and marking all later
    // appends just 1 and 3.
    for (int visits = 0; visits < 2; ++visits) {
        parent.tap("新闻2").advance(1s);
        parent.back().advance(1s);
    }
    EXPECT_EQ(readIds(), "2,");
    pullDown();
    EXPECT_EQ(colorOf("新闻1"), unread);
    EXPECT_GT(colorOf("新闻2").lightness(), unread.lightness());

    parent.tap("编辑").advance(1s);
    parent.tap("item_all_readed").advance(500ms);
    parent.tap("确定").advance(1s);
    EXPECT_EQ(readIds(), "2,1,3,");
    EXPECT_EQ(colorOf("新闻1"), colorOf("新闻2"));
    EXPECT_TRUE(parent.shows("item_all_readed"));
}

TEST_F(News, ShowTitlesOfThirtyCharactersWholeAndCutLongerOnesAfterThirty) {
    // The limit goes by characters, not width. The last title has 32, so it loses its final two,
    // on a card that also has a picture.
    const QString titles[] = {QString(30, u'闻'), QString(31, u'闻'), QString(31, u'W'),
                              "Unit 5 期中阅读测评：Reading Test 成绩已发布"};
    publish({"N", "N", "N", FOLDER + "a.png"});
    for (int i = 0; i < std::ssize(titles); ++i)
        articles[i].title = titles[i];
    open();
    EXPECT_THAT(parent.drawnTexts(), IsSupersetOf({titles[0], titles[1].left(30) + "...", titles[2].left(30) + "...",
                                                   titles[3].left(30) + "..."}));
}

TEST_F(News, AnswerOnlyOnTheFieldOfTheirEditButton) {
    open();
    const QRectF field = parent.the("编辑").stageBounds();
    EXPECT_EQ(field.size(), QSizeF(50, 30));
    EXPECT_EQ(field.right(), stage().size().width() - 5);
    EXPECT_EQ(field.center().y(), 45 / 2.0);

    // The field ends 5 points before the edge, so 3 points further right is a touch in the gap.
    parent.tapAt({field.right() + 3, field.center().y()});
    EXPECT_FALSE(parent.shows("取消"));
    parent.tapAt(field.center());
    EXPECT_TRUE(parent.shows("取消"));
}

TEST_F(News, FetchEachPictureOnceAndSkipThoseThatFailOrLeadOutside) {
    // Skipped are the path that climbs out of the folder, the one that lies elsewhere and the
    // second a.png. The missing file is asked for once and leaves its card without a picture.
    publish({FOLDER + "gone.png", FOLDER + "a.png", FOLDER + "../../../../out.png", "/elsewhere/b.png",
             FOLDER + "a.png", FOLDER + "2025/c.png"});
    open();
    EXPECT_THAT(downloads(), ElementsAre(FOLDER + "gone.png", FOLDER + "a.png", FOLDER + "2025/c.png"));
    EXPECT_THAT(picturesShown(), ElementsAre(false, true));
    EXPECT_TRUE(pathExists(joinPath(Global::appDocument(), "ovu/tendrel/cache/pnews/2025/c.png")));

    // From ovu/tendrel/cache/pnews four steps up lead to the document folder itself. With a real
    // picture lying there, the card of item 3 would show it if the path were followed.
    writeFile(joinPath(Global::appDocument(), "out.png"), *server.files().find(demoPicture));
    parent.drag({160, 500}, {160, 50}).drag({160, 500}, {160, 300}).advance(1s);
    ASSERT_TRUE(parent.shows("新闻3"));
    EXPECT_THAT(picturesShown(), Each(false));
}

TEST_F(News, FetchThePicturesOfARefreshThatCameDuringARun) {
    publish({FOLDER + "a.png"});
    server.hold(DOWNLOAD);
    open();
    // b.png is new in this refresh and falls due while the download of a.png is still held, so it
    // has to be taken up once that run goes on.
    publish({FOLDER + "b.png", FOLDER + "a.png"});
    pullDown();
    server.release(DOWNLOAD);
    parent.advance(3s);
    EXPECT_THAT(picturesShown(), ElementsAre(true, true));
}

TEST_F(News, GetTheirPicturesThoughAnEarlierVisitsDownloadHeldTheLink) {
    publish({FOLDER + "a.png", FOLDER + "b.png"});
    server.hold(DOWNLOAD);
    open();
    // Leaving and reopening makes a new list while the first visit's download is unanswered; both
    // pictures must still reach the new cards.
    parent.open(Screens::MODIFY_PAD_PSW).open(Screens::NEWS);
    server.release(DOWNLOAD);
    parent.advance(3s);
    EXPECT_THAT(picturesShown(), ElementsAre(true, true));
}

TEST_F(News, WarnOfAFullDeviceOnceNotForEveryPicture) {
    publish({FOLDER + "a.png", FOLDER + "b.png"});
    // Two pictures are due with no room for either, and one message has to do for both.
    parent.freeBytes = 0;
    open();
    EXPECT_THAT(parent.texts().filter("空间严重不足"), SizeIs(1));
}

} // namespace
} // namespace tendrel
