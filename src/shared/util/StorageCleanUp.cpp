/*
 * Frees storage in stages, from cheap to costly losses. checkFolderSize first applies bounds that
 * hold however much space is free, and touches games and media only when space is short, measuring
 * again before the last steps. Bounding and clearing unfinished downloads share removeUnfinished
 * and differ only in the limits they pass. What goes first is decided by the age order of the file
 * lists.
 */
#include "shared/util/StorageCleanUp.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"

namespace tendrel::MyUtils {
namespace {

constexpr double BYTES_PER_GIB = 1024.0 * 1024.0 * 1024.0;

void clearStandardFile(const QString& folder) {
    for (const QString& entry : entriesOldestFirst(folder)) {
        if (!isFolder(entry))
            removePath(entry);
    }
}

void clearAllButPictures(const QString& folder) {
    for (const QString& entry : entriesOldestFirst(folder)) {
        if (!entry.endsWith(".png"))
            removePath(entry);
    }
}

/// A temp file of the server link is unfinished while the total it began under lies beside it. One without is
/// complete, as those of an update are until they are installed.
bool isUnfinished(const QString& path, const QString& staticTemps) {
    return path.startsWith(staticTemps) || (path.endsWith(TEMP_SUFFIX) && pathExists(path + TOTAL_SUFFIX));
}

void removeUnfinished(const QStringList& resumed, int keptFiles, qint64 keptBytes) {
    // The closing slash keeps a sibling such as "tmp2" from matching the prefix.
    const QString staticTemps = staticTempFolder() + u'/';
    const QString record = QString(TEMP_SUFFIX) + TOTAL_SUFFIX;
    int kept = 0;
    qint64 bytes = 0;
    for (const QString& file : filesNewestFirst(Global::requestFilePath().path())) {
        const bool isRecord = file.endsWith(record);
        // A total whose temp file is gone serves no download: for "a.tmp.total" the file looked
        // for is "a.tmp".
        if (isRecord && !pathExists(file.chopped(QLatin1StringView(TOTAL_SUFFIX).size())))
            removePath(file);
        // Resumed files are skipped before the counting, so they use up none of the limits.
        if (isRecord || resumed.contains(file) || !isUnfinished(file, staticTemps))
            continue;
        // With limits of 2 files and 256 MiB, sizes of 100, 200 and 50 MiB from the newest on keep
        // the first and the third: 200 would make 300, but 50 makes 150. With both limits 0
        // nothing is kept.
        const qint64 size = fileSize(file);
        // The newest is kept whatever its size: it may be one that is still being written.
        if ((kept == 0 && keptFiles > 0) || (kept < keptFiles && bytes + size <= keptBytes)) {
            ++kept;
            bytes += size;
            continue;
        }
        removePath(file);
        // The total goes with its temp file, or it would be left behind as an orphan.
        removePath(file + TOTAL_SUFFIX);
    }
}

} // namespace

QString staticTempFolder() {
    return joinPath(Global::requestFilePath(), Global::localPath + "tmp");
}

void boundUnfinishedDownloads(const QStringList& resumed) {
    removeUnfinished(resumed, KEPT_UNFINISHED, KEPT_UNFINISHED_BYTES);
}

void clearUnfinishedDownloads(const QStringList& resumed) {
    removeUnfinished(resumed, 0, 0);
}

double freeSpaceGiB() {
    return double(runtime().freeSpace(runtime().directories().documents)) / BYTES_PER_GIB;
}

void checkFolderSize() {
    boundUnfinishedDownloads();
    clearFileNum(packagedPath("records"), 10, 5);
    clearStandardFile(packagedPath("Market/record"));
    clearFileNum(packagedPath("oral"), 8, 3);
    if (freeSpaceGiB() >= AllowMinSize)
        return;

    clearAllButPictures(packagedPath("game"));
    clearFileNum(packagedPath("Market/video"), 3, 1);
    // Measured afresh, so music and picture books stay if the steps before have freed enough.
    if (freeSpaceGiB() < ClearMaxSize)
        clearFileNum(packagedPath("Market/music"), 10, 5);
    if (freeSpaceGiB() < ClearMaxSize)
        clearFile(packagedPath("book/pictureBook_load"));
}

void clearFileNum(const QString& folder, int limit, int target) {
    const QStringList entries = entriesOldestFirst(folder);
    if (entries.size() <= limit)
        return;
    // With 12 entries, a limit of 10 and a target of 5, the oldest seven go. Exactly 10 entries
    // are left alone.
    for (qsizetype index = 0; index < entries.size() - target; ++index)
        removePath(entries[index]);
}

void clearFile(const QString& folder) {
    for (const QString& entry : entriesOldestFirst(folder)) {
        // Checked before each deletion, so no entry is removed once enough space is free.
        if (freeSpaceGiB() > ClearMaxSize)
            return;
        removePath(entry);
    }
}

} // namespace tendrel::MyUtils
