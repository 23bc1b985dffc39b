#include "app/root/UiCommands.h"

#include "app/root/ToastComponent.h"

namespace tendrel {

void ToastCommand::execute(const ToastVO& toast) {
    ToastComponent::getInstance().show(toast);
}

void AlertShowCommand::execute(const AlertVo&) {}

void BuildMyTheme::execute() {}

} // namespace tendrel
