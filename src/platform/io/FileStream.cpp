#include "platform/io/FileStream.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tendrel {
namespace {

QIODevice::OpenMode openModeOf(FileMode mode) {
    switch (mode) {
    case FileMode::Read:
        return QIODevice::ReadOnly;
    case FileMode::Write:
        return QIODevice::WriteOnly | QIODevice::Truncate;
    case FileMode::Update:
        return QIODevice::ReadWrite;
    case FileMode::Append:
        return QIODevice::Append;
    }
    return QIODevice::NotOpen;
}

} // namespace

bool FileStream::open(const QString& path, FileMode mode) {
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
    count = std::min(count, size() - position());
    return isOpen() && count > 0 ? file_.read(count) : QByteArray();
}

bool FileStream::write(QByteArrayView bytes) {
    return isOpen() && (bytes.isEmpty() || file_.write(bytes.data(), bytes.size()) == bytes.size());
}

} // namespace tendrel
