/*
 * Wraps an unbuffered QFile, so that writes go straight to the system. Reads, writes and seeks
 * share one position. On Unix a list of pieces goes out through writev, past QFile, whose position
 * is then brought back in step.
 */
#include "platform/io/FileStream.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/uio.h>

#include <cerrno>
#include <climits>
#include <vector>
#endif

namespace tendrel {
namespace {

QIODevice::OpenMode openModeOf(FileMode mode) {
    switch (mode) {
    case FileMode::Read:
        return QIODevice::ReadOnly;
    case FileMode::Write:
        return QIODevice::WriteOnly | QIODevice::Truncate;
    case FileMode::Update:
        // ReadWrite does not truncate, whereas WriteOnly would empty the file.
        return QIODevice::ReadWrite;
    case FileMode::Append:
        return QIODevice::Append;
    }
    return QIODevice::NotOpen;
}

#ifdef Q_OS_UNIX
/// What it wrote of the parts, which it consumes.
qint64 writeParts(int handle, std::vector<iovec>& parts) {
    qint64 written = 0;
    for (std::size_t first = 0; first < parts.size();) {
        // The system refuses more than IOV_MAX parts in one call, so a longer list takes several.
        const auto count = int(std::min<std::size_t>(parts.size() - first, IOV_MAX));
        const ssize_t result = ::writev(handle, &parts[first], count);
        // A signal came before anything was written, so the same parts are tried again.
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            break;
        written += result;
        // A write may stop inside a part. With parts of 4 and 6 bytes and a result of 7, the first
        // is used up and the second moves on by 3, so the next call starts with its last 3 bytes.
        for (auto rest = std::size_t(result); rest > 0;) {
            auto& part = parts[first];
            const auto taken = std::min(rest, part.iov_len);
            part.iov_base = static_cast<char*>(part.iov_base) + taken;
            part.iov_len -= taken;
            rest -= taken;
            first += part.iov_len == 0 ? 1 : 0;
        }
    }
    return written;
}
#endif

} // namespace

bool FileStream::open(const QString& path, FileMode mode) {
    // QFile must be closed before it is given another name.
    close();
    file_.setFileName(path);
    if (mode != FileMode::Read && !QFileInfo(path).dir().mkpath("."))
        return false;
    return file_.open(openModeOf(mode) | QIODevice::Unbuffered);
}

bool FileStream::seek(qint64 position) {
    return isOpen() && position >= 0 && (position == file_.pos() || file_.seek(position));
}

QByteArray FileStream::read(qint64 count) {
    // A position past the end makes the count negative, which reads as empty, like a count of
    // zero.
    count = std::min(count, size() - position());
    return isOpen() && count > 0 ? file_.read(count) : QByteArray();
}

bool FileStream::write(QByteArrayView bytes) {
    return isOpen() && (bytes.isEmpty() || file_.write(bytes.data(), bytes.size()) == bytes.size());
}

bool FileStream::write(const QByteArrayList& pieces) {
    if (!isOpen())
        return false;
#ifdef Q_OS_UNIX
    std::vector<iovec> parts;
    parts.reserve(pieces.size());
    qint64 total = 0;
    for (const auto& piece : pieces) {
        // The parts point into the pieces' own buffers without copying, so the pieces must stay
        // unchanged until the write is over. The cast is there because iovec has no const form;
        // writev only reads.
        if (!piece.isEmpty())
            parts.push_back({const_cast<char*>(piece.constData()), std::size_t(piece.size())});
        total += piece.size();
    }
    // The file is unbuffered, so the handle's position is the file's. It is put right behind the system's back.
    const qint64 start = position();
    const qint64 written = writeParts(file_.handle(), parts);
    // The position also follows a short write: with 30 of 50 bytes written from 100 on, it becomes
    // 130 and the result is false.
    return file_.seek(start + written) && written == total;
#else
    return write(pieces.join());
#endif
}

} // namespace tendrel
