#include "app/screens/account/feed/NoticeVO.h"
#include "app/screens/account/news/ReadNews.h"
#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/EmptyHint.h"
#include "platform/controls/WebView.h"

namespace tendrel {
namespace {

/// A news item's article, which is a web page.
class NewsDetailScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "NewsDetailScreen";
    NewsDetailScreen() : DesktopScreen(NAME) {}

private:
    void prepare(const std::any& switchData) override;
    void initialize() override;
};

void NewsDetailScreen::prepare(const std::any& switchData) {
    const auto prepared = PreparedNotice::from(switchData);
    prepared.noticeVo->hadRead = true;
    reportReady(prepared);
}

void NewsDetailScreen::initialize() {
    const NoticeVO& item = *std::any_cast<const PreparedNotice&>(prepareVo).noticeVo;
    showTabBar(false);
    const Header& header = addHeader({.title = "新闻详情", .back = leadingTo(Screens::NEWS), .height = 46});

    auto& page = add<WebView>(width(), height() - header.height());
    page.setY(header.height());
    // The engine has a page of its own for what it cannot fetch. This shows where it was given nothing to fetch.
    auto& hint = add<EmptyHint>(size());
    hint.stackBefore(&page);
    page.loaded.connect(*this, [&hint](bool arrived) { hint.setText(arrived ? "" : "页面加载失败"); });
    page.load(item.content);
    ReadNews::add({item.id});
}

} // namespace

const ScreenClass Screens::NEWS_DETAIL = ScreenClass::of<NewsDetailScreen>();

} // namespace tendrel
