#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/LinkNotices.h"

namespace tendrel {

/// Fills the background core.
struct StartupBackgroundWorkCommand final : Command {
    void execute(const StartupOptions& options);
};

} // namespace tendrel
