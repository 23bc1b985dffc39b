/*
 * Converts dates and lengths of time to text and back. The three texts of the current time start
 * from Global::nowDate() and differ only in their pattern; calendar texts are left to the
 * platform's date helpers, while month lengths and durations are worked out here.
 */
#include "shared/util/DateTexts.h"

#include "platform/io/Dates.h"
#include "platform/io/Numbers.h"
#include "shared/state/Global.h"

#include <algorithm>
#include <array>

namespace tendrel::MyUtils {

QString getTimeFormat() {
    return formatDate(Global::nowDate(), WIRE_DATE_TIME);
}

QString getTimeFormat1() {
    return formatDate(Global::nowDate(), "yyyy-MM-dd HH:mm:ss");
}

QString getSysTimeFormat() {
    return formatDate(Global::nowDate(), "yyyyMMddHHmmss");
}

QString dateFormat(QDate day) {
    return formatDate(day);
}

QString getDateString(QDate day) {
    return formatDate(day);
}

QString getDateTimeString(const QDateTime& moment) {
    return formatDate(moment, "yyyyMMddHHmmssSS");
}

std::optional<QDateTime> getDateFromSString(const QString& text) {
    return parseDateTime(text);
}

std::optional<QDate> getDateFromDateString(const QString& text) {
    return parseDate(text);
}

int getLastDay(int year, int month) {
    // Counted by rule rather than by QDate, which knows no year 0 and shifts the leap years before it.
    static constexpr std::array<int, 12> LENGTHS{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // 2000 and year 0 are leap years, 1900 is not.
    const bool isLeapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeapYear ? 29 : LENGTHS[size_t(month - 1)];
}

QString setFormat(double seconds) {
    // Fractions are cut off and negative lengths count as 0. Minutes are not carried into hours:
    // 3725 gives "62:05".
    const int whole = std::max(truncateToInt(seconds), 0);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

quint32 strTimeToUint(const QString& text) {
    quint32 seconds = 0;
    // Each further part multiplies what came before by 60: "1:02:03.5" goes 1, 62, 3723 and ends
    // as 3723005.
    for (const QString& part : text.section(u'.', 0, 0).split(u':'))
        seconds = seconds * 60 + quint32(toInt(part));
    return seconds * 1000 + quint32(toInt(text.section(u'.', 1, 1)));
}

} // namespace tendrel::MyUtils
