#pragma once

#include "shared/records/Reply.h"

#include <QDate>

namespace tendrel {

/// One kind of task on one day.
struct KeyValueVO {
    QString key;
    /// The three figures; empty when there are none to show.
    QString value;

    /// The figures are padded to three digits, and joined by ideographic spaces.
    static KeyValueVO of(const QString& word, QStringList figures);
    QString text() const { return value.isEmpty() ? key : key + "   " + value; }
};

/// One day of the task record.
struct DailyItemVO {
    static constexpr auto FINISHED = "Y";
    static constexpr auto ON_LEAVE = "B";
    static constexpr auto NOT_STARTED = "W";

    /// Not valid when the server named no real day.
    QDate date;
    QString finishMark;
    std::vector<KeyValueVO> values;

    static DailyItemVO fromToday(const Reply& reply);
    static DailyItemVO fromHistory(const Reply& reply);
};

} // namespace tendrel
