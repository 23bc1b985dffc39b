#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tendrel::MyUtils {

/// The logical clock as "yyyyMMdd-HHmmss".
QString getTimeFormat();
/// The logical clock as "yyyy-MM-dd HH:mm:ss".
QString getTimeFormat1();
/// The logical clock as "yyyyMMddHHmmss".
QString getSysTimeFormat();

/// Both give "yyyyMMdd".
QString dateFormat(QDate day);
QString getDateString(QDate day);
/// "yyyyMMddHHmmss" and the hundredths of the second.
QString getDateTimeString(const QDateTime& moment);

/// Reads what getTimeFormat writes.
std::optional<QDateTime> getDateFromSString(const QString& text);
/// Reads what getDateString writes.
std::optional<QDate> getDateFromDateString(const QString& text);

/// The number of days in a month from 1 to 12; 0 for any other month.
int getLastDay(int year, int month);

/// A length of time as minutes and seconds: 125 gives "02:05".
QString setFormat(double seconds);
/// The milliseconds of "[[h:]m:]s[.ms]". The digits behind the dot are whole milliseconds: "1.5" gives 1005.
quint32 strTimeToUint(const QString& text);

} // namespace tendrel::MyUtils
