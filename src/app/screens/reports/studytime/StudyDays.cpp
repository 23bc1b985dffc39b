/*
 * Turns reply rows into minutes per day and task kind, then into the bars of the chart. The
 * constructor lays out the days in date order, fill matches each row to one of them, and stacks
 * reads them all, so a day without a row still gets a bar with zero minutes.
 */
#include "app/screens/reports/studytime/StudyDays.h"

#include "platform/io/Dates.h"

#include <cmath>

namespace tendrel {
namespace {

/// To one decimal place.
double minutesOf(double seconds) {
    const double bounded = std::clamp<double>(seconds, 0, std::numeric_limits<int>::max());
    // Tenths of a minute are units of 6 seconds: 100 seconds give 16.67, rounded to 17, hence 1.7
    // minutes.
    return std::round(bounded / 6) / 10;
}

} // namespace

StudyDays::StudyDays(QDate today, int count) {
    // Counts down to 1 and not to 0, which leaves today out. A count of 0 gives no days, and first
    // and last must not be called then.
    for (int daysAgo = count; daysAgo > 0; --daysAgo)
        days_.push_back({.date = today.addDays(-daysAgo)});
}

void StudyDays::fill(const Reply& row) {
    // Compares month and day but not the year, which is unambiguous while the period is shorter
    // than a year.
    const auto day = std::ranges::find_if(
        days_, [&](const Day& each) { return row.text(1).endsWith(formatDate(each.date, "MMdd")); });
    // The exchange sets the flag as it tests it, so the first row for a day wins.
    if (day == days_.end() || std::exchange(day->isFilled, true))
        return;
    for (std::size_t kind = 0; kind < STUDY_KINDS.size(); ++kind)
        day->minutes[kind] = minutesOf(row.number(STUDY_KINDS[kind].secondsField));
}

bool StudyDays::hasRecords() const {
    return std::ranges::any_of(days_, &Day::isFilled);
}

std::vector<BarStack> StudyDays::stacks() const {
    std::vector<BarStack> stacks;
    for (const Day& day : days_) {
        BarStack stack{.label = formatDate(day.date, "MM.dd")};
        for (std::size_t kind = 0; kind < STUDY_KINDS.size(); ++kind) {
            const double minutes = day.minutes[kind];
            const QString tips = QString("%1: %2分钟").arg(STUDY_KINDS[kind].tooltip, formatNumber(minutes));
            stack.segments.push_back({minutes, STUDY_KINDS[kind].color, tips});
        }
        stacks.push_back(std::move(stack));
    }
    return stacks;
}

} // namespace tendrel
