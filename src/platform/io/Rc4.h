#pragma once

#include <QByteArray>

#include <optional>

namespace tendrel {

/// Enciphers or deciphers from a freshly keyed state. Nothing unless the key has 1 to 256 bytes.
std::optional<QByteArray> rc4(QByteArrayView key, QByteArrayView bytes);

} // namespace tendrel
