/*
 * Decodes picture bytes, either at once on the calling thread or ahead of need on a thread per
 * file. Decodes begun ahead wait in one table guarded by a mutex. A request first tries to take
 * its picture from there, by path or by content, and waits for the result if the thread is still
 * busy.
 */
#include "platform/display/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <future>
#include <map>
#include <mutex>

namespace tendrel::Pictures {
namespace {

struct Decoded {
    QByteArray bytes;
    QImage picture;
};

struct Decoding {
    // Known as soon as the decode begins, so that decode() can rule a file out without waiting for
    // it.
    qint64 size;
    std::shared_future<Decoded> result;
};

/// The decodes begun ahead, by path. Each is taken once.
struct Ahead {
    std::mutex mutex;
    std::map<QString, Decoding> byPath;

    std::optional<Decoding> take(const auto& matches) {
        const std::scoped_lock lock(mutex);
        for (auto each = byPath.begin(); each != byPath.end(); ++each)
            if (matches(*each)) {
                auto decoding = std::move(each->second);
                byPath.erase(each);
                return decoding;
            }
        return std::nullopt;
    }
};

// Dropping the last future of an std::async task waits for that task, so clearing the table also
// sees running decodes to their end.
Ahead& ahead() {
    static Ahead decodes;
    // Pictures that nobody took go with the application, before the rest of Qt.
    static const bool isCleared = (qAddPostRoutine([] { ahead().byPath.clear(); }), true);
    Q_UNUSED(isCleared);
    return decodes;
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decodeNow(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Told the format and to trust it, Qt spares itself loading every picture plugin to ask whether it knows better.
    constexpr QByteArrayView PNG_SIGNATURE("\x89PNG\r\n\x1a\n");
    if (bytes.startsWith(PNG_SIGNATURE)) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    QImage picture = reader.read();
    if (picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

} // namespace

void decodeAhead(const QString& path) {
    Ahead& decodes = ahead();
    // Held over both the check and the insertion, so that two callers cannot start the same path
    // twice.
    const std::scoped_lock lock(decodes.mutex);
    if (!decodes.byPath.contains(QDir::cleanPath(path)))
        decodes.byPath[QDir::cleanPath(path)] = {.size = QFileInfo(path).size(),
                                                 .result = std::async(std::launch::async, [path] {
                                                               // The bytes stay beside the picture because decode()
                                                               // recognises a file by them.
                                                               QByteArray bytes = readWhole(path);
                                                               QImage picture = decodeNow(bytes);
                                                               return Decoded{std::move(bytes), std::move(picture)};
                                                           }).share()};
}

QImage load(const QString& path) {
    const auto decoding = ahead().take([&](const auto& each) { return each.first == QDir::cleanPath(path); });
    return decoding ? decoding->result.get().picture : decodeNow(readWhole(path));
}

QImage decode(const QByteArray& bytes) {
    // Size is compared first, since get() blocks until that thread is done. Equal sizes prove
    // nothing, so the bytes decide.
    const auto decoding = ahead().take(
        [&](const auto& each) { return each.second.size == bytes.size() && each.second.result.get().bytes == bytes; });
    return decoding ? decoding->result.get().picture : decodeNow(bytes);
}

} // namespace tendrel::Pictures
