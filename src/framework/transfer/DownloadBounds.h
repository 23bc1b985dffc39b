#pragma once

#include "platform/runtime/Scheduler.h"

#include <QString>

// What every download keeps to, however the server behaves: the size that it states must fit on the volume that it
// writes to, and it must bring a least number of bytes in every window of time. Past either bound it ends as failed.
namespace tendrel::DownloadBounds {

/// Left free beside every download, for the phone's own needs.
inline constexpr qint64 SPARE_BYTES = qint64(64) << 20;
/// Each window of a download, by the device's clock, must bring at least LEAST_BYTES.
inline constexpr Duration WINDOW = 30s;
inline constexpr qint64 LEAST_BYTES = 16 * 1024;

/// Whether `more` bytes can still be written to `file`, which need not exist yet, with SPARE_BYTES left over.
bool hasRoomFor(const QString& file, qint64 more);

} // namespace tendrel::DownloadBounds

namespace tendrel {

/// A download's least rate, by the runtime's clock: each WINDOW from the start must bring LEAST_BYTES.
class LeastRate {
public:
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
