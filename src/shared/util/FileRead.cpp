/*
 * Reads a packaged file as GBK text, with a failed read giving the same result as an empty file.
 */
#include "shared/util/FileRead.h"

#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "shared/util/MyUtils.h"

namespace tendrel::FileRead {

QString getValue(const QString& path) {
    return fromGbk(readFile(MyUtils::packagedPath(path)).value_or(QByteArray()));
}

} // namespace tendrel::FileRead
