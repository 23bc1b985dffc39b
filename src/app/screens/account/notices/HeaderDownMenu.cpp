/*
 * Builds a bar of two icon tabs and passes a change of tab on through itemSelected.
 */
#include "app/screens/account/notices/HeaderDownMenu.h"

#include "components/theme/MyTheme.h"
#include "framework/assets/Assets.h"
#include "platform/controls/TabBar.h"

namespace tendrel {

HeaderDownMenu::HeaderDownMenu() {
    const auto tab = [](const char* icon, const char* selectedIcon) {
        return Tab{.icon = Assets::getTendrelTexture(icon), .selectedIcon = Assets::getTendrelTexture(selectedIcon)};
    };
    auto& tabs = add<TabBar>(std::vector{tab("chat_msg_down", "chat_msg_up"), tab("chat_faq_down", "chat_faq_up")},
                             MyTheme::ALPHA_TAB);
    tabs.setSize(191, 40);
    tabs.validate();
    // The index becomes a Type by a plain cast, so the tabs must stand in the enum's order: 0 is
    // Notices, 1 is Questions.
    tabs.changed.connect(*this, [this](int index) { itemSelected.emit(static_cast<Type>(index)); });
}

} // namespace tendrel
