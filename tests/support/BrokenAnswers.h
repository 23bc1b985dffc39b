#pragma once

#include "platform/runtime/Scheduler.h"
#include "server/StandInServer.h"

namespace tendrel {

/// An answer that breaks off after its first rows: the server refuses it, or falls silent on it and on its resend.
struct BrokenAnswer {
    Fault fault;
    int times;
    /// Until the app has ended the request.
    Duration lasts;

    void plan(StandInServer& server, const QString& command, int afterRows = 1) const {
        for (int time = 0; time < times; ++time)
            server.failNext(command, fault, afterRows);
    }
};

/// A silence costs a deadline, the re-login and the deadline of the resend.
inline constexpr BrokenAnswer AFTER_ROWS[] = {{Fault::ErrorStatus, 1, 1s}, {Fault::Silence, 2, 30s + 3s + 30s + 1s}};

} // namespace tendrel
