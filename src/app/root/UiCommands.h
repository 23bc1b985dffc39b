#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/AlertVo.h"
#include "shared/records/ToastVO.h"

namespace tendrel {

/// Shows a toast, or has it wait for its turn.
struct ToastCommand final : Command {
    void execute(const ToastVO& toast);
};

/// Shows the text of an alert with a single button, whatever else the request asks for.
struct AlertShowCommand final : Command {
    void execute(const AlertVo& alert);
};

/// Makes the app's theme the look of every control created from now on.
struct BuildMyTheme final : Command {
    void execute();
};

} // namespace tendrel
