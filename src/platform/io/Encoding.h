#pragma once

#include <QByteArray>
#include <QString>

namespace tendrel {

/// The encoding of the wire and of most local files. It stands for GBK, the superset of GB2312 that real names need.
inline constexpr auto CN_GB = "cn-gb";

QString fromGbk(QByteArrayView bytes);
/// A character that GBK lacks is written as "?".
QByteArray toGbk(QStringView text);

/// Whether the name is `CN_GB`.
bool isGbk(const QString& encoding);
/// The same for an encoding given by name, such as "cn-gb" or "utf-8". An unknown name means UTF-8.
QString decodeText(QByteArrayView bytes, const QString& encoding);
QByteArray encodeText(QStringView text, const QString& encoding);
/// Whether `encodeText` carries every character, where it would otherwise write "?" for those it lacks. In GBK that is
/// a character with a code of GBK's own, which a strict decoder reads back as that character.
bool canEncodeText(QStringView text, const QString& encoding = CN_GB);
/// A control character of ASCII or of Latin-1, which nobody sees where it stands. On the wire a 0 ends a field.
bool isHiddenControl(char32_t character);

} // namespace tendrel
