#pragma once

#include "platform/messaging/Notifier.h"
#include "shared/records/LinkNotices.h"

// The commands that fill the "core" core, in the order in which they run.
namespace tendrel {

/// Opens the gateway, which starts the background core and then has the model prepared.
struct StartupCommand final : Command {
    void execute(const StartupOptions& options);
};

/// Registers all that works without the GPU layer, and reads the asset configuration.
struct ModelPrepCommand final : Command {
    void execute();
};

/// Registers the root view, which asks for the GPU layer.
struct InitRootCommand final : Command {
    void execute();
};

/// Registers all that needs the GPU layer, above all the whole-view switch.
struct ConfigWorldModelCommand final : Command {
    void execute();
};

} // namespace tendrel
