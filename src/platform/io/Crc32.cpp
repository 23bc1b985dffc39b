/*
 * Computes checksums with zlib, over bytes in memory or over a file block by block, where each
 * block's result seeds the next.
 */
#include "platform/io/Crc32.h"

#include <QFile>

#include <zlib.h>

namespace tendrel {
namespace {

constexpr qint64 READ_BLOCK = 256 * 1024;

} // namespace

quint32 crc32Of(QByteArrayView bytes, quint32 previous) {
    // To zlib, a null buffer means "start again".
    if (bytes.isEmpty())
        return previous;
    return quint32(crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size())));
}

std::optional<quint32> crc32OfFile(const QString& path, const std::stop_token& stop) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    quint32 checksum = 0;
    while (!file.atEnd()) {
        const QByteArray block = file.read(READ_BLOCK);
        // Before the end of the file, an empty block means a failed read. Returning nothing keeps
        // the checksum of a part from passing for the whole. An empty file skips the loop and
        // gives 0.
        if (block.isEmpty() || stop.stop_requested())
            return std::nullopt;
        checksum = crc32Of(block, checksum);
    }
    return checksum;
}

} // namespace tendrel
