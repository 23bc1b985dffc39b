#include "framework/transfer/DownloadBounds.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"

#include <QFileInfo>

namespace tendrel {

bool DownloadBounds::hasRoomFor(const QString& file, qint64 more) {
    // A volume is measured at a folder that exists; a download's folders may not yet.
    QFileInfo folder(QFileInfo(file).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    const qint64 free = runtime().freeSpace(folder.absoluteFilePath());
    return std::max<qint64>(more, 0) <= free - SPARE_BYTES;
}

void LeastRate::start() {
    windowStart_ = runtime().elapsed();
    bytesInWindow_ = 0;
    isBehind_ = false;
}

bool LeastRate::count(qint64 bytes) {
    if (!isKept())
        return false;
    bytesInWindow_ += bytes;
    return true;
}

bool LeastRate::isKept() {
    const Duration now = runtime().elapsed();
    // A window in which nothing was counted ends here too, so each is judged on its own bytes.
    while (!isBehind_ && now - windowStart_ >= DownloadBounds::WINDOW) {
        isBehind_ = bytesInWindow_ < DownloadBounds::LEAST_BYTES;
        windowStart_ += DownloadBounds::WINDOW;
        bytesInWindow_ = 0;
    }
    return !isBehind_;
}

} // namespace tendrel
