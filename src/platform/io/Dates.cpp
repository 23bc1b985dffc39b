/*
 * Formats dates and times by Qt patterns and reads them back from digits at fixed positions. The
 * parsers ignore what follows their own characters, so parseDateTime can give the whole text to
 * parseDate and the tail to parseTime.
 */
#include "platform/io/Dates.h"

#include <algorithm>

namespace tendrel {
namespace {

/// The number made of exactly these characters, or -1, which no date or time accepts.
int digitsAt(QStringView text, qsizetype position, qsizetype count) {
    // mid clips at the end of the text, so the size check catches a text that is too short. The
    // digit check refuses the signs and spaces that toInt would accept.
    const QStringView digits = text.mid(position, count);
    const bool complete =
        digits.size() == count && std::ranges::all_of(digits, [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
    return complete ? digits.toInt() : -1;
}

} // namespace

QString formatDate(const QDateTime& moment, const QString& pattern) {
    // Cut, not rounded: 79 ms gives "07" and 999 ms gives "99". The digits go into the pattern
    // before Qt reads it.
    const QString hundredths = QString::number(moment.time().msec() / 10).rightJustified(2, u'0');
    return moment.toString(QString(pattern).replace("SS", hundredths));
}

QString formatDate(QDate day, const QString& pattern) {
    return day.toString(pattern);
}

std::optional<QDate> parseDate(QStringView text) {
    const QDate day(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2));
    // QDate takes year -1 as a real year, so the -1 of digitsAt needs a check of its own here.
    return day.isValid() && day.year() > 0 ? std::optional(day) : std::nullopt;
}

std::optional<QTime> parseTime(QStringView text) {
    // "09:30:15" is read at 0, 3 and 6, and "093015" at 0, 2 and 4.
    const int stride = text.mid(2).startsWith(u':') ? 3 : 2;
    const QTime time(digitsAt(text, 0, 2), digitsAt(text, stride, 2), digitsAt(text, 2 * stride, 2));
    return time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QDateTime> parseDateTime(QStringView text) {
    const auto day = parseDate(text);
    // Eight digits of date and one separator come before the time.
    const auto time = parseTime(text.mid(9));
    if (!day || !time)
        return std::nullopt;
    const QDateTime moment(*day, *time);
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

} // namespace tendrel
