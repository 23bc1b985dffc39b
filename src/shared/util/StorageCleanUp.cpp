#include "shared/util/StorageCleanUp.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"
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

} // namespace

double freeSpaceGiB() {
    return double(runtime().freeSpace(runtime().directories().documents)) / BYTES_PER_GIB;
}

void checkFolderSize() {
    clearFileNum(packagedPath("records"), 10, 5);
    clearStandardFile(packagedPath("Market/record"));
    clearFileNum(packagedPath("oral"), 8, 3);
    if (freeSpaceGiB() >= AllowMinSize)
        return;

    clearAllButPictures(packagedPath("game"));
    clearFileNum(packagedPath("Market/video"), 3, 1);
    if (freeSpaceGiB() < ClearMaxSize)
        clearFileNum(packagedPath("Market/music"), 10, 5);
    if (freeSpaceGiB() < ClearMaxSize)
        clearFile(packagedPath("book/pictureBook_load"));
}

void clearFileNum(const QString& folder, int limit, int target) {
    const QStringList entries = entriesOldestFirst(folder);
    if (entries.size() <= limit)
        return;
    for (qsizetype index = 0; index < entries.size() - target; ++index)
        removePath(entries[index]);
}

void clearFile(const QString& folder) {
    for (const QString& entry : entriesOldestFirst(folder)) {
        if (freeSpaceGiB() > ClearMaxSize)
            return;
        removePath(entry);
    }
}

} // namespace tendrel::MyUtils
