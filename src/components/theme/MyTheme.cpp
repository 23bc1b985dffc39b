/*
 * Adds the app's named styles to the base theme's tables: the small tab and the list label start
 * as copies of base styles, while the two styles without a background are built from scratch and
 * take nothing from the base tab.
 */
#include "components/theme/MyTheme.h"

namespace tendrel {

MyTheme::MyTheme() {
    ButtonStyle miniTab = button(TAB);
    miniTab.label = {.size = 12};
    miniTab.padding = 4;
    miniTab.height = 18;
    buttons_[MINI_TAB] = miniTab;

    buttons_[ALPHA_TAB] = {.up = {0xCCCCCC},
                           .selected = {0x1100CC},
                           .disabled = {0xEEEEEE},
                           .label = {.size = 14},
                           .padding = GUTTER,
                           .minWidth = CONTROL_SIZE,
                           .height = GRID_SIZE};
    labels_[LIST_LABEL] = label(LABEL);
    buttons_[ALPHA_BTN] = {.up = {Palette::TEXT}, .padding = GUTTER, .height = CONTROL_SIZE};
}

} // namespace tendrel
