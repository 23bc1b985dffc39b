#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

namespace tendrel::LeaveRules {

/// The days that leave can be asked for: from a week ago until two weeks ahead.
std::vector<QDate> offeredDays(QDate today);
inline constexpr int TODAY_INDEX = 7;

QString displayText(QDate day);
QString question(QDate start, QDate end);
/// A run of days as the server takes it.
QString wirePeriod(const QString& first, const QString& last);

/// A period whose ends are picked freely. An end that passes the other takes it along, a day apart.
struct Period {
    QDateTime start;
    QDateTime end;

    void pickStart(const QDateTime& picked);
    void pickEnd(const QDateTime& picked);
};

/// What is wrong with a date typed as "yyyyMMdd", after the name of its field.
std::optional<QString> dateComplaint(const QString& field, const QString& typed, int currentYear);

} // namespace tendrel::LeaveRules
