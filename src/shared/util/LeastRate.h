#pragma once

#include "platform/runtime/Scheduler.h"

#include <QtGlobal>

namespace tendrel {

/// A transfer's least rate, by the runtime's clock: each WINDOW from the start must bring LEAST_BYTES. Far below any
/// real network, however slow, and far above a server that trickles to hold the app.
class LeastRate {
public:
    static constexpr Duration WINDOW = 30s;
    static constexpr qint64 LEAST_BYTES = 16 * 1024;

    /// The first window begins now.
    void start();
    /// Counts bytes that have just come. False once a window has ended with too few; then it stays false.
    bool count(qint64 bytes);
    /// False once a window has ended with too few.
    bool isKept();

private:
    Duration windowStart_{};
    qint64 bytesInWindow_ = 0;
    bool isBehind_ = false;
};

} // namespace tendrel
