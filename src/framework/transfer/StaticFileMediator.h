#pragma once

#include "framework/transfer/StaticFileLoader.h"
#include "platform/messaging/Mediator.h"

namespace tendrel {

/// The HTTP route of music and videos. A file that the static-file server lacks goes back to the server link.
class StaticFileMediator final : public Mediator {
public:
    static constexpr auto NAME = "StaticFileMediator";
    static constexpr Topic<StaticFileVO> LOAD_FILE{"StaticFileMediatorLoadFile"};
    /// The notification type with which a download is handed back.
    static constexpr auto MISSED = "404";

    StaticFileMediator();

    /// Whether the deployment has a static-file server.
    static bool isConfigured();

private:
    static constexpr Topic<StaticFileVO> ERR_404{"StaticFileLoader_Err404"};

    void cancel();
    void fallBack(const StaticFileVO& file);

    StaticFileLoader loader_;
};

} // namespace tendrel
