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

} // namespace tendrel
