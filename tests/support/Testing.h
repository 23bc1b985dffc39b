/*
 * Makes GoogleTest print Qt strings as quoted text and byte arrays as hex, and opens its names to
 * the project's namespace.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>

// Global like the Qt types, because GoogleTest finds PrintTo through the namespace of its
// argument.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << bytes.toHex().toStdString();
}

namespace tendrel {

using namespace testing;

/// Matches a QString that contains `part`.
MATCHER_P(HasText, part, "") {
    return arg.contains(part);
}

} // namespace tendrel
