/*
 * Shows one notice as a row of fixed height whose texts sit in body_, which moves right in edit
 * mode to make room for the selection mark. commitData() takes the mode from the notice's isEdit,
 * so a change of that flag shows only once the item is updated. tap() reads the same flag to
 * choose between selecting and opening.
 */
#include "app/screens/account/notices/NoticeItemRenderer.h"

#include "app/state/MyTools.h"
#include "components/text/AppBitmapFontUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Tap.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

using Pack = AppBitmapFontUtils;

constexpr double MARGIN = 10;
constexpr double TEXT_WIDTH = 280;
constexpr double EDIT_SHIFT = 53;
/// Shifted, the texts must still end on the screen, with room for 15 characters of title and 35 of content, each
/// with its "...".
constexpr double EDIT_TEXT_WIDTH = MyTools::standWidth - MARGIN - EDIT_SHIFT;

} // namespace

void NoticeItemRenderer::initialize() {
    background_ = &add<Image>(Pack::getBitmap(Pack::ITEM_BG), HALF_SCALE);
    mark_ = &add<Image>(Pack::getBitmap(Pack::ITEM_SELECT_UP), HALF_SCALE);
    // Centres the mark in the space before the shifted texts, which begin at 53 + 10 = 63, so its
    // middle is at 31.5.
    mark_->centerAt((MARGIN + EDIT_SHIFT) / 2, HEIGHT / 2);

    body_ = &add<Sprite>();
    title_ = &body_->add<TendrelLabel>(16);
    title_->setPosition(MARGIN, 15);
    time_ = &body_->add<TendrelLabel>(10, 0xC9C9C9);
    time_->setPosition(MARGIN, 39);
    content_ = &body_->add<TendrelLabel>();
    content_->setFormat({.size = 14, .wordWrap = true, .maxLines = 2});
    content_->setPosition(MARGIN, 59);
    // Being part of body_, the arrow shifts with the texts, from 303 to 356 in edit mode.
    body_->add<Image>(Pack::getBitmap(Pack::ITEM_DIRECT_ICON), HALF_SCALE).centerAt(303, HEIGHT / 2);

    // The mark is redrawn from this signal, so tap() only has to set the selection.
    changed.connect(*this, [this] { showSelection(); });
    onTap(
        *this, TapRule::Near, [this] { tap(); }, [this](bool pressed) { showPressed(pressed); });
}

void NoticeItemRenderer::commitData() {
    const NoticeVO& notice = *data();
    title_->setText(shortened(notice.title, 15));
    title_->setColor(notice.hadRead ? 0x999999 : 0x202020);
    time_->setText(MyTools::getItemShowTime(notice.time));
    content_->setText(shortened(notice.content, 35));
    content_->setColor(notice.hadRead ? 0xA7A7A7 : 0x606060);

    // Mark, shift and widths are set in both modes, since the row may have been laid out for the
    // other one before.
    mark_->setVisible(notice.isEdit);
    body_->setX(notice.isEdit ? EDIT_SHIFT : 0);
    for (Label* label : {title_, content_})
        label->setWidth(notice.isEdit ? EDIT_TEXT_WIDTH : TEXT_WIDTH);
}

void NoticeItemRenderer::showPressed(bool pressed) {
    // Reads data(), so a row must have its notice before it can be pressed.
    const char* pressedLook = data()->isEdit ? Pack::ITEM_EDIT_BG : Pack::ITEM_DOWN_BG;
    background_->setTexture(Pack::getBitmap(pressed ? pressedLook : Pack::ITEM_BG));
}

void NoticeItemRenderer::showSelection() {
    mark_->setTexture(Pack::getBitmap(isSelected() ? Pack::ITEM_SELECT_DOWN : Pack::ITEM_SELECT_UP));
}

void NoticeItemRenderer::tap() {
    if (data()->isEdit)
        setSelected(!isSelected());
    else
        Facade::core().sendNotification(CLICK, data());
}

} // namespace tendrel
