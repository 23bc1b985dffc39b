#pragma once

#include "platform/io/FileStream.h"

#include <optional>

namespace tendrel {

/// A download's temp file, which takes each chunk at the offset that the server states. Chunks that follow one another
/// are gathered and written as one: the file system takes a few large writes far faster than many of 16 KB. How long
/// they may wait is its owner's to bound, so that a run that is killed keeps what came.
class ChunkFile {
public:
    static constexpr qsizetype GATHERED_MAX = 1 << 20;

    ~ChunkFile() { close(); }

    /// Opens the file for update, creating it, unless it is open already. What was gathered for another is written.
    bool open(const QString& path);
    bool isOpenOn(const QString& path) const { return stream_.isOpen() && stream_.path() == path; }

    /// Takes the chunk. False when a write failed, of this chunk or of those gathered before it: all of them are lost.
    bool write(qint64 offset, const QByteArray& bytes);
    /// Writes what was gathered. False when that failed, and then it is lost.
    bool flush();
    /// Some chunks are gathered, and not yet in the file.
    bool isHolding() const { return !gathered_.isEmpty(); }
    /// Where the next chunk would follow on.
    qint64 end() const { return gathered_.isEmpty() ? stream_.position() : gatheredStart_ + gatheredSize_; }
    /// Where the file's bytes end, what was gathered included.
    qint64 size() const { return std::max(stream_.size(), end()); }
    /// Where the bytes that reached the file end; what was gathered is not yet there.
    qint64 position() const { return stream_.position(); }

    /// Writes what was gathered, and closes. False when that write failed.
    bool close();
    /// Closes, dropping what was gathered, for a file that is to go.
    void discard();

private:
    FileStream stream_;
    // The chunks themselves, not copies: they go to the file in one call.
    QByteArrayList gathered_;
    qint64 gatheredStart_ = 0;
    qint64 gatheredSize_ = 0;
};

/// The size that the server stated when a temp file began, kept beside it: a file is resumed only under that size.
std::optional<qint64> recordedTotal(const QString& tempFile);
bool recordTotal(const QString& tempFile, qint64 total);
/// For a temp file that is complete.
void forgetTotal(const QString& tempFile);
/// Removes a temp file and its record.
void removeTempFile(const QString& tempFile);

} // namespace tendrel
