#pragma once

#include <QDate>

#include <optional>
#include <vector>

namespace tendrel {

/// The days of a statistics query: from `start` up to the day before `end`.
struct Period {
    QDate start;
    QDate end;

    static Period daysBefore(QDate today, int count) { return {today.addDays(-count), today}; }
    /// Nothing unless both texts are real days as "yyyyMMdd", in order and at most ten years apart.
    static std::optional<Period> parse(const QString& start, const QString& end);

    std::vector<QDate> days() const;
};

} // namespace tendrel
