#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tendrel {

/// How days and moments travel to and from the server.
inline constexpr auto WIRE_DATE = "yyyyMMdd";
inline constexpr auto WIRE_DATE_TIME = "yyyyMMdd-HHmmss";

/// Patterns are Qt's, with "SS" for hundredths of a second. The result does not depend on the device's language.
QString formatDate(const QDateTime& moment, const QString& pattern);
QString formatDate(QDate day, const QString& pattern = WIRE_DATE);

/// The day that a text starting with "yyyyMMdd" names, if there is such a day.
std::optional<QDate> parseDate(QStringView text);
/// The time of day of a text starting with "HHmmss" or "HH:mm:ss".
std::optional<QTime> parseTime(QStringView text);
/// The local moment of "yyyyMMdd", any one separator and a time of day.
std::optional<QDateTime> parseDateTime(QStringView text);

} // namespace tendrel
