/*
 * Shows a single notice in two stages. prepare() stores the notice in prepareVo and asks the
 * server to mark it read; the reply reaches markRead(), which reports the screen ready.
 * initialize() then lays out title, time and content as one scrolling block. notice() reads from
 * prepareVo throughout, so that has to be filled first.
 */
#include "app/screens/account/feed/NoticeVO.h"
#include "app/screens/common/DesktopScreen.h"
#include "components/lists/PullToRefreshList.h"
#include "components/text/TendrelLabel.h"

namespace tendrel {
namespace {

constexpr double MARGIN = 20;
constexpr double TEXT_WIDTH = 280;

/// One notice in full. It is shown once the server has answered that the notice is marked read, or that it is not.
class NoticeDetailScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "NoticeDetailScreen";
    NoticeDetailScreen() : DesktopScreen(NAME) { on(SET_READED, &NoticeDetailScreen::markRead); }

private:
    static constexpr Topic<DataResultVO> SET_READED{"NoticeDetailScreenSetReaded"};

    void prepare(const std::any& switchData) override;
    void markRead(const Reply& reply);
    void initialize() override;
    void addTexts(Sprite& block) const;

    // The cast throws std::bad_any_cast if prepareVo holds anything else, so this is valid only
    // after prepare() has set it. The notice lies behind a pointer, which lets a const method hand
    // it out for change.
    NoticeVO& notice() const { return *std::any_cast<const PreparedNotice&>(prepareVo).noticeVo; }
};

void NoticeDetailScreen::prepare(const std::any& switchData) {
    // Must precede the request, which takes its ID from notice().
    prepareVo = PreparedNotice::from(switchData);
    change(SET_READED, {TendrelCmdStr::SET_NOTICE_READED, notice().id}, {.type = SendCommandVO::QUEUE_SCREEN});
}

// Shown however the mark ended, so that the navigation goes on.
void NoticeDetailScreen::markRead(const Reply& reply) {
    if (reply.succeeded())
        notice().hadRead = true;
    reportReady(prepareVo);
}

void NoticeDetailScreen::initialize() {
    showTabBar(false);
    setBackdrop(Palette::SURFACE);
    const Header& header = addHeader({.title = "消息详情", .back = leadingTo(Screens::TENDREL_FAQ), .height = 46});

    auto& list = add<PullToRefreshList>();
    list.setY(header.height());
    list.setSize(width(), height() - header.height());
    // The list serves only to scroll one block, so it neither refreshes nor loads more.
    list.setUsePullRefresh(false);
    list.setUseBottomMore(false);
    addTexts(list.addItem<Sprite>());
    list.addItemComplete();
}

void NoticeDetailScreen::addTexts(Sprite& block) const {
    double top = MARGIN;
    // Stacks the labels from top to bottom. The height is read last because it depends on format,
    // width and text. A title 21.4 high at 20 puts the time at 20 + 22 + 6 = 48.
    const auto addText = [&](const QString& text, TextFormat format, double gapBelow) {
        auto& label = block.add<TendrelLabel>();
        label.setFormat(std::move(format));
        label.setWidth(TEXT_WIDTH);
        label.setText(text);
        label.setPosition(MARGIN, top);
        top += std::ceil(label.height()) + gapBelow;
    };
    addText(notice().title, {.size = 18, .color = Palette::TEXT, .bold = true}, 6);
    addText(MyTools::getItemShowTime(notice().time), {.size = 12, .color = Palette::MUTED_TEXT}, 16);
    addText(notice().content, {.size = 15, .color = Palette::TEXT, .wordWrap = true, .leading = 6}, MARGIN);
    // By now top includes the gap below the content, so the block ends one MARGIN under the text.
    block.setSize(width(), top);
}

} // namespace

const ScreenClass Screens::NOTICE_DETAIL = ScreenClass::of<NoticeDetailScreen>();

} // namespace tendrel
