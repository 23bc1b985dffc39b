#pragma once

#include <QString>

#include <optional>

// Every text has a defined result here, so these are what outside input goes through.
namespace tendrel {

/// The integer that the text starts with, after blanks and a sign: "12.9kg" gives 12. Too many digits saturate.
std::optional<qint64> parseInteger(QStringView text);
/// The same, for text that is Latin-1.
std::optional<qint64> parseInteger(QLatin1StringView text);
/// The whole text, less surrounding blanks, as a finite decimal number.
std::optional<double> parseNumber(QStringView text);

/// As parseInteger, held to the range of int; 0 for a text that starts with no number.
int toInt(QStringView text);
/// An integer held to the range of int; none gives 0.
int toInt(std::optional<qint64> integer);
/// As parseNumber; 0 for a text that is no number.
double toNumber(QStringView text);
/// The number that the whole text is, its fraction cut off and held to the range of int: "12.5" gives 12 and "1e3"
/// 1000, while "12kg" is no number and gives 0. Counts and figures that the server sends are read this way.
int toWholeNumber(QStringView text);

/// Cuts off the fraction and holds the value to the range of int; 0 for NaN.
int truncateToInt(double value);
/// The shortest text that reads back as the value: "2", "2.1", "13800000000", "NaN".
QString formatNumber(double value);

} // namespace tendrel
