/*
 * Builds a drawer tile from a background that takes the tap, a highlight that follows the
 * selection, and an icon that is replaced with each entry.
 */
#include "app/desktop/MainMenuItemRender.h"

#include "framework/assets/Assets.h"
#include "platform/display/Tap.h"

namespace tendrel {

void MainMenuItemRender::initialize() {
    auto& background = add<Image>(Assets::getTendrelTexture("mainMenu_Item_up"));
    onTap(background, TapRule::Inside, [this] { setSelected(true); });

    auto& selection = add<Image>(Assets::getTendrelTexture("mainMenu_Item_down"));
    selection.setTouchable(false);
    selection.setVisible(isSelected());
    changed.connect(*this, [this, &selection] { selection.setVisible(isSelected()); });

    icon_ = &add<Image>();
    icon_->setTouchable(false);
}

void MainMenuItemRender::commitData() {
    icon_->setTexture(data().icon);
    // Needs the new texture's width: an icon 40 wide lands at x 20.
    icon_->setPosition((WIDTH - icon_->width()) / 2, 23);
}

} // namespace tendrel
