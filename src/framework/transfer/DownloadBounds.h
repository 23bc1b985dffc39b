#pragma once

#include "shared/util/LeastRate.h"

#include <QString>

// What every download keeps to, however the server behaves: the size that it states must fit on the volume that it
// writes to, and it must bring a least number of bytes in every window of time. Past either bound it ends as failed.
namespace tendrel::DownloadBounds {

/// Left free beside every download, for the phone's own needs.
inline constexpr qint64 SPARE_BYTES = qint64(64) << 20;
/// Each window of a download, by the device's clock, must bring at least LEAST_BYTES.
inline constexpr Duration WINDOW = LeastRate::WINDOW;
inline constexpr qint64 LEAST_BYTES = LeastRate::LEAST_BYTES;

/// Whether `more` bytes can still be written to `file`, which need not exist yet, with SPARE_BYTES left over.
bool hasRoomFor(const QString& file, qint64 more);

} // namespace tendrel::DownloadBounds
