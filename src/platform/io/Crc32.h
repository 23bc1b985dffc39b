#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <stop_token>

namespace tendrel {

/// The standard CRC-32. `previous` is the checksum of the bytes that came before these.
quint32 crc32Of(QByteArrayView bytes, quint32 previous = 0);
/// Nothing if the file cannot be read to its end or the stop is requested first. Safe on any thread.
std::optional<quint32> crc32OfFile(const QString& path, const std::stop_token& stop = {});

} // namespace tendrel
