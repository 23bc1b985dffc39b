/*
 * Checks a typed pair of dates and lists the days of a period, whose end is itself left out.
 */
#include "app/screens/reports/statistics/Period.h"

#include "platform/io/Dates.h"

namespace tendrel {
namespace {

constexpr int MOST_YEARS = 10;

} // namespace

std::optional<Period> Period::parse(const QString& start, const QString& end) {
    const auto first = parseDate(start);
    const auto last = parseDate(end);
    // Equal dates pass and make a period without days. From 20200101 the latest end accepted is
    // 20300101.
    if (!first || !last || *last < *first || *last > first->addYears(MOST_YEARS))
        return std::nullopt;
    return Period{*first, *last};
}

std::vector<QDate> Period::days() const {
    std::vector<QDate> days;
    for (QDate day = start; day < end; day = day.addDays(1))
        days.push_back(day);
    return days;
}

} // namespace tendrel
