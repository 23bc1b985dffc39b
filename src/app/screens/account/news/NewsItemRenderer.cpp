/*
 * Draws one news card and turns a tap on it into a CLICK notification that carries the item. The
 * children are built once in initialize(); whatever depends on the item is set in commitData(), so
 * the same card can take another item later. Whether the item has a picture decides both the pair
 * of backgrounds and the height of the link row.
 */
#include "app/screens/account/news/NewsItemRenderer.h"

#include "app/screens/account/news/PictureRun.h"
#include "app/state/MyTools.h"
#include "components/text/AppBitmapFontUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Tap.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

using Pack = AppBitmapFontUtils;

constexpr double PADDING = 10;
constexpr double INNER_WIDTH = 270;
constexpr QRgb UNREAD_TITLE = 0x999999;
constexpr QRgb READ_TITLE = 0xC4C4C4;

struct Look {
    const char* background;
    const char* pressedBackground;
    double linkTop;
};

const Look& lookOf(bool hasPicture) {
    static constexpr Look WITH_PICTURE{Pack::NEWS_ITEM_BG, Pack::NEWS_ITEM_DOWN_BG, 255};
    static constexpr Look PLAIN{Pack::NEWS_ITEM_BG_NOIMG, Pack::NEWS_ITEM_DOWN_BG_NOIMG, 83};
    return hasPicture ? WITH_PICTURE : PLAIN;
}

} // namespace

void NewsItemRenderer::initialize() {
    auto& card = add<Sprite>();
    card.setX(15);
    background_ = &card.add<Image>(Texture(), HALF_SCALE);

    title_ = &card.add<TendrelLabel>();
    // Two lines and the time must end above the picture.
    title_->setFormat({.size = 16, .wordWrap = true, .maxLines = 2, .leading = -3});
    title_->setWidth(INNER_WIDTH);
    title_->setPosition(PADDING, 13);
    time_ = &card.add<TendrelLabel>(10, 0xC9C9C9);

    picture_ = &card.add<ImageLoader>(INNER_WIDTH, 150);
    picture_->setPosition(PADDING, 70);

    link_ = &card.add<Sprite>();
    auto& caption = link_->add<TendrelLabel>(14, 0x040404);
    caption.setText("阅读全文");
    link_->add<Image>(Pack::getBitmap(Pack::ITEM_DIRECT_ICON), HALF_SCALE).setPosition(262, 2);

    onTap(
        *this, TapRule::Near, [this] { Facade::core().sendNotification(CLICK, data()); },
        [this](bool pressed) { showPressed(pressed); });
}

void NewsItemRenderer::commitData() {
    const NoticeVO& item = *data();
    // Comes first because the height on the next line is read from the background, whose texture
    // depends on the item.
    showPressed(false);
    setHeight(background_->bottom());

    title_->setText(shortened(item.title, 30));
    title_->setColor(item.hadRead ? READ_TITLE : UNREAD_TITLE);
    time_->setText(MyTools::getItemShowTime(item.time));
    // Follows the title's text, since a title of one or two lines moves its bottom edge and the
    // time stands 5 below it.
    time_->setPosition(PADDING, title_->bottom() + 5);

    picture_->setVisible(hasPicture());
    // A path that newsPictureFile() rejects gives an empty source, yet the card keeps the layout
    // with a picture.
    picture_->setSource(hasPicture() ? newsPictureFile(item.img).value_or("") : "");
    // With a picture the link stands at 255, clear of the picture's lower edge at 70 + 150 = 220;
    // without one it moves up to 83.
    link_->setPosition(PADDING, lookOf(hasPicture()).linkTop);
}

void NewsItemRenderer::showPressed(bool pressed) {
    const Look& look = lookOf(hasPicture());
    background_->setTexture(Pack::getBitmap(pressed ? look.pressedBackground : look.background));
}

} // namespace tendrel
