/*
 * Holds the date rules of leave requests apart from the screens: the days on offer, their wording,
 * the form for the server and the checks on typed dates.
 */
#include "app/screens/account/leave/LeaveRules.h"

#include "app/state/MyTools.h"
#include "platform/io/Dates.h"
#include "platform/io/Numbers.h"

namespace tendrel::LeaveRules {
namespace {

constexpr int DAYS_AHEAD = 14;

} // namespace

std::vector<QDate> offeredDays(QDate today) {
    std::vector<QDate> days;
    // Runs from -7 to 14, which gives 22 days. Offset 0 lands at index 7, as TODAY_INDEX promises.
    for (int offset = -TODAY_INDEX; offset <= DAYS_AHEAD; ++offset)
        days.push_back(today.addDays(offset));
    return days;
}

QString displayText(QDate day) {
    return formatDate(day, "yyyy-MM-dd");
}

QString question(QDate start, QDate end) {
    return displayText(start) + (start == end ? QString() : "到" + displayText(end)) + "请假吗?";
}

QString wirePeriod(const QString& first, const QString& last) {
    return first + '~' + last;
}

void Period::pickStart(const QDateTime& picked) {
    start = picked;
    // With the end on 3 March, a start picked on 5 March moves the end to 6 March.
    if (start > end)
        end = start + MyTools::ONE_DAY_TIME;
}

void Period::pickEnd(const QDateTime& picked) {
    end = picked;
    if (end < start)
        start = end - MyTools::ONE_DAY_TIME;
}

std::optional<QString> dateComplaint(const QString& field, const QString& typed, int currentYear) {
    // The slices below need all eight characters.
    if (typed.size() != 8)
        return field + "请输入完整日期格式，如：20150101";
    const int year = toInt(typed.first(4));
    const int month = toInt(typed.sliced(4, 2));
    const int day = toInt(typed.last(2));
    if (year < 1 || year > currentYear)
        return field + "请输入合法年份";
    if (month < 1 || month > 12)
        return field + "请输入合法月份";
    // Checked last, since the length of a month depends on a valid year and month: 20150230 fails
    // here.
    if (day < 1 || day > MyTools::getLastDay(year, month))
        return field + "请输入合法日期";
    return std::nullopt;
}

} // namespace tendrel::LeaveRules
