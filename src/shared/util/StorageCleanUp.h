#pragma once

#include <QString>

namespace tendrel::MyUtils {

/// Below this many free GiB the clean-up also removes games and media.
inline constexpr double AllowMinSize = 0.5;
/// It then goes on until this many GiB are free.
inline constexpr double ClearMaxSize = 2.5;

/// On the volume of the documents directory.
double freeSpaceGiB();

/// Frees storage by deleting old logs and recordings and, if that is not enough, whatever can be fetched again.
void checkFolderSize();
/// Leaves the newest `target` entries of a folder that holds more than `limit`.
void clearFileNum(const QString& folder, int limit = 500, int target = 250);
/// Deletes a folder's entries, oldest first, until more than ClearMaxSize is free.
void clearFile(const QString& folder);

} // namespace tendrel::MyUtils
