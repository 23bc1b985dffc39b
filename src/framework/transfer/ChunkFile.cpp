/*
 * Gathers consecutive chunks in memory and writes them to the temp file in one call, and keeps the
 * download's stated size in a small file next to it. A jump to another offset, a full buffer and
 * closing each lead to flush(), so what is gathered is one unbroken run of bytes.
 */
#include "framework/transfer/ChunkFile.h"

#include "platform/io/Files.h"
#include "platform/io/Numbers.h"
#include "shared/util/StorageCleanUp.h"

namespace tendrel {
namespace {

QString recordOf(const QString& tempFile) {
    return tempFile + MyUtils::TOTAL_SUFFIX;
}

} // namespace

bool ChunkFile::open(const QString& path) {
    if (isOpenOn(path))
        return true;
    close();
    // The position goes to the end of the file, because end() reads it while nothing is gathered.
    return stream_.open(path, FileMode::Update) && stream_.seek(stream_.size());
}

bool ChunkFile::write(qint64 offset, const QByteArray& bytes) {
    if (!stream_.isOpen())
        return false;
    // A chunk that comes again after a reconnection overwrites what is there.
    if (offset != end() && !flush())
        return false;
    if (gathered_.isEmpty())
        gatheredStart_ = offset;
    gathered_.append(bytes);
    gatheredSize_ += bytes.size();
    // With chunks of 16,384 bytes, the 64th brings the sum to 1,048,576, which is no longer below
    // GATHERED_MAX, and the run is written.
    return gatheredSize_ < GATHERED_MAX || flush();
}

bool ChunkFile::flush() {
    if (gathered_.isEmpty())
        return true;
    const bool isWritten = stream_.seek(gatheredStart_) && stream_.write(gathered_);
    gathered_.clear();
    gatheredSize_ = 0;
    return isWritten;
}

bool ChunkFile::close() {
    const bool isWritten = flush();
    stream_.close();
    return isWritten;
}

void ChunkFile::discard() {
    gathered_.clear();
    gatheredSize_ = 0;
    stream_.close();
}

std::optional<qint64> recordedTotal(const QString& tempFile) {
    const auto text = readFile(recordOf(tempFile));
    return text ? parseInteger(QString::fromLatin1(*text)) : std::nullopt;
}

bool recordTotal(const QString& tempFile, qint64 total) {
    return writeFile(recordOf(tempFile), QByteArray::number(total));
}

void forgetTotal(const QString& tempFile) {
    removePath(recordOf(tempFile));
}

void removeTempFile(const QString& tempFile) {
    removePath(tempFile);
    forgetTotal(tempFile);
}

} // namespace tendrel
