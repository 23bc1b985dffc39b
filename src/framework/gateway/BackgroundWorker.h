#pragma once

#include "platform/messaging/Mediator.h"
#include "shared/records/LinkNotices.h"

namespace tendrel {

/// The gateway's side in the background core: it starts that core, sends there what was carried down, and carries up
/// what the app has to hear.
class BackgroundWorker final : public Mediator {
public:
    static constexpr auto NAME = "BackgroundWorker";
    explicit BackgroundWorker(StartupOptions options);

private:
    void onRegister() override;

    StartupOptions options_;
};

} // namespace tendrel
