#include "platform/io/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tendrel {
namespace {

using IntRange = std::numeric_limits<int>;

char16_t code(QChar unit) {
    return unit.unicode();
}

char16_t code(char unit) {
    return uchar(unit);
}

template <typename Text>
std::optional<qint64> parseIntegerIn(Text text) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    const auto end = std::ranges::find_if(text, [](auto unit) { return code(unit) < u'0' || code(unit) > u'9'; });
    if (end == text.begin())
        return std::nullopt;

    // By hand, since each chunk of a download states its offsets in digits, and the locale's reading costs more.
    constexpr qint64 MOST = std::numeric_limits<qint64>::max();
    qint64 magnitude = 0;
    for (auto digit = text.begin(); digit != end; ++digit) {
        const int value = code(*digit) - u'0';
        if (magnitude > (MOST - value) / 10) {
            magnitude = MOST;
            break;
        }
        magnitude = magnitude * 10 + value;
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<qint64> parseInteger(QStringView text) {
    return parseIntegerIn(text);
}

std::optional<qint64> parseInteger(QLatin1StringView text) {
    return parseIntegerIn(text);
}

std::optional<double> parseNumber(QStringView text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int toInt(QStringView text) {
    return toInt(parseInteger(text));
}

int toInt(std::optional<qint64> integer) {
    return int(std::clamp<qint64>(integer.value_or(0), IntRange::min(), IntRange::max()));
}

double toNumber(QStringView text) {
    return parseNumber(text).value_or(0);
}

int toWholeNumber(QStringView text) {
    return truncateToInt(toNumber(text));
}

int truncateToInt(double value) {
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, IntRange::min(), IntRange::max()));
}

QString formatNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";
    const bool readable = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    return QString::number(value, readable ? 'f' : 'g', QLocale::FloatingPointShortest);
}

} // namespace tendrel
