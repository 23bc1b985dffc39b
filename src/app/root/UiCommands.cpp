/*
 * Each command hands its request straight on: toasts to the shared toast view, alerts to Alert,
 * the theme to Theme.
 */
#include "app/root/UiCommands.h"

#include "app/root/ToastComponent.h"
#include "components/theme/MyTheme.h"
#include "platform/controls/Alert.h"

namespace tendrel {

void ToastCommand::execute(const ToastVO& toast) {
    ToastComponent::getInstance().show(toast);
}

void AlertShowCommand::execute(const AlertVo& alert) {
    Alert::show(alert.str, "提示", {{"ok"}});
}

void BuildMyTheme::execute() {
    Theme::install(MyTheme());
}

} // namespace tendrel
