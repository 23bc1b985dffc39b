#pragma once

#include <QStringList>

namespace tendrel::MyUtils {

/// Below this many free GiB the clean-up also removes games and media.
inline constexpr double AllowMinSize = 0.5;
/// It then goes on until this many GiB are free.
inline constexpr double ClearMaxSize = 2.5;

/// A download's temp file ends so, and the total that its server stated lies beside it, with TOTAL_SUFFIX added.
inline constexpr auto TEMP_SUFFIX = ".tmp";
inline constexpr auto TOTAL_SUFFIX = ".total";
/// Downloads from the static-file server keep their temp files below this folder, under any name.
QString staticTempFolder();

/// Besides the downloads that resume, unfinished ones keep the newest temp file, and older ones while they number
/// no more than this and take no more than KEPT_UNFINISHED_BYTES together.
inline constexpr int KEPT_UNFINISHED = 2;
inline constexpr qint64 KEPT_UNFINISHED_BYTES = qint64(256) << 20;

/// On the volume of the documents directory.
double freeSpaceGiB();

/// Removes what unfinished downloads keep beyond their bounds, sparing the temp files in `resumed`.
void boundUnfinishedDownloads(const QStringList& resumed = {});
/// Removes what every unfinished download keeps, but the temp files in `resumed`.
void clearUnfinishedDownloads(const QStringList& resumed);

/// Frees storage by deleting old logs, recordings and unfinished downloads and, if that is not enough, whatever can
/// be fetched again.
void checkFolderSize();
/// Leaves the newest `target` entries of a folder that holds more than `limit`.
void clearFileNum(const QString& folder, int limit = 500, int target = 250);
/// Deletes a folder's entries, oldest first, until more than ClearMaxSize is free.
void clearFile(const QString& folder);

} // namespace tendrel::MyUtils
