#pragma once

#include <QImage>

namespace tendrel {

/// Decodes pictures, in the form in which a texture shares them. A file that is known before it is needed can be
/// decoded on a thread of its own meanwhile.
namespace Pictures {

/// Starts decoding the file on a worker thread, unless that has begun already.
void decodeAhead(const QString& path);

/// The file's picture, null when it is missing or no picture. It takes over a decode of the file begun ahead.
QImage load(const QString& path);
/// Null for bytes that are no picture. It takes over a decode begun ahead of a file with these bytes.
QImage decode(const QByteArray& bytes);

} // namespace Pictures
} // namespace tendrel
