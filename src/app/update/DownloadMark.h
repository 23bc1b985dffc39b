#pragma once

#include <QString>

/// Counts the packages downloaded since the last login, so that an update which never takes is not fetched for ever.
/// A failure to write it is ignored.
namespace tendrel::DownloadMark {

QString path();
/// Whether the parent is to be asked before another download.
bool hasReachedLimit();
void countDownload();
void reset();

} // namespace tendrel::DownloadMark
