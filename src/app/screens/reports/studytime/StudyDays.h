#pragma once

#include "components/charts/StackedBarChart.h"
#include "shared/records/Reply.h"

#include <QDate>

#include <array>

namespace tendrel {

/// A kind of task, as the study-time chart reads and shows it.
struct StudyKind {
    int secondsField;
    const char* legend;
    const char* tooltip;
    QRgb color;
};

/// The last legend label carries the unit of all four.
inline constexpr std::array<StudyKind, 4> STUDY_KINDS{{
    {2, "单词", "单词用时", 0x6BCFA8},
    {5, "阅读", "阅读用时", 0x2CA02C},
    {8, "习题", "习题用时", 0xFF7F0E},
    {14, "卡片(分钟)", "卡片用时", 0x1F77B4},
}};

/// The minutes that were spent on each kind of task, on each day of a period that ends yesterday.
class StudyDays {
public:
    StudyDays() = default;
    StudyDays(QDate today, int count);

    int count() const { return int(days_.size()); }
    QDate first() const { return days_.front().date; }
    QDate last() const { return days_.back().date; }

    /// A row for a day outside the period, or for one that has had its row, is skipped.
    void fill(const Reply& row);
    bool hasRecords() const;
    /// A bar for each day, oldest first.
    std::vector<BarStack> stacks() const;

private:
    struct Day {
        QDate date;
        std::array<double, STUDY_KINDS.size()> minutes{};
        bool isFilled = false;
    };

    std::vector<Day> days_;
};

} // namespace tendrel
