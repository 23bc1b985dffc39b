#pragma once

#include "platform/messaging/Notifier.h"

#include <QDateTime>

#include <chrono>

namespace tendrel {

/// Sets the logical clock to a time that the server has told.
class TimeProxy final : public Proxy {
public:
    static constexpr auto NAME = "TimeProxy";

    TimeProxy() : Proxy(NAME) {}

    void setTimeByMS(qint64 sinceEpoch);
    void setDate(const QDateTime& date);

    /// The time that was last set.
    const QDateTime& nowDate() const { return nowDate_; }
    /// The monotonic time of the last `setDate`.
    std::chrono::milliseconds startCountTime() const { return startCountTime_; }

private:
    QDateTime nowDate_;
    std::chrono::milliseconds startCountTime_{};
};

} // namespace tendrel
