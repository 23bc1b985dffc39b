#include "app/screens/common/MenuWidgets.h"

#include "app/state/MyTools.h"
#include "components/text/AppBitmapFontUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Tap.h"

namespace tendrel {
namespace {

using Packed = AppBitmapFontUtils;

constexpr QPointF ICON_PLACE{30, 17};
constexpr QPointF ARROW_PLACE{290, 19};

Label& addCaption(MenuRow& row, const QString& text, Qt::Alignment align) {
    auto& caption = row.add(Packed::getLabel(Packed::MAIN_MENU_LABEL, text, 20, Qt::white, align | Qt::AlignVCenter));
    caption.setHeight(row.height());
    return caption;
}

void addIcon(MenuRow& row, const Texture& texture, QPointF place) {
    auto& icon = row.add<Image>(texture, HALF_SCALE);
    icon.setPosition(place);
    icon.setTouchable(false);
}

} // namespace

MenuRow::MenuRow(const QString& background, const QString& pressedBackground) {
    auto& up = add<Image>(Packed::getBitmap(background), HALF_SCALE);
    auto& down = add<Image>(Packed::getBitmap(pressedBackground), HALF_SCALE);
    down.setVisible(false);
    down.setTouchable(false);
    setSize(up.bounds().size());
    onTap(
        up, TapRule::Steady, [this] { clicked.emit(); }, [&down](bool pressed) { down.setVisible(pressed); });
}

MainMenuItem::MainMenuItem(const QString& text, const Texture& icon)
    : MenuRow(Packed::MAIN_MENU_ITEM_BG, Packed::MAIN_MENU_ITEM_DOWN_BG) {
    if (icon)
        addIcon(*this, icon, ICON_PLACE);
    else
        add<Label>(text).setPosition(ICON_PLACE);
    addIcon(*this, Packed::getBitmap(Packed::ITEM_DIRECT_ICON), ARROW_PLACE);
    addCaption(*this, text, Qt::AlignLeft).setX(TEXT_LEFT);
}

MainMenuButton::MainMenuButton(const QString& text) : MenuRow(Packed::MAIN_MENU_BTN_BG, Packed::MAIN_MENU_BTN_DOWN_BG) {
    addCaption(*this, text, Qt::AlignHCenter).setWidth(width());
}

void MenuBlock::addItem(const QString& text, const QString& icon, Callback clicked) {
    stack(std::make_unique<MainMenuItem>(text, Packed::getBitmap(icon)), std::move(clicked));
}

void MenuBlock::addButton(const QString& text, Callback clicked) {
    stack(std::make_unique<MainMenuButton>(text), std::move(clicked));
}

void MenuBlock::stack(std::unique_ptr<MenuRow> row, Callback clicked) {
    row->clicked.connect(*this, std::move(clicked));
    row->setY(height());
    setSize(row->width(), height() + row->height());
    add(std::move(row));
}

MenuList::MenuList(double top, double gap) {
    setY(top);
    setSize(325, MyTools::standHeight - 50);
    setGap(gap);
    setUsePullRefresh(false);
    setUseBottomMore(false);
    // So that the last row can be brought into view when the list reaches below the stage.
    setPaddingBottom(top);
}

} // namespace tendrel
