#pragma once

#include "platform/controls/Control.h"

#include <QDate>

namespace tendrel {

/// Wheels for the year, the month and the day. Turned to a date that is not allowed, they roll to the nearest that is.
class DateSpinner final : public Control {
public:
    DateSpinner(QDate minimum, QDate maximum);

    QDate value() const { return value_; }
    /// Held to the limits. It raises nothing.
    void setValue(QDate date);

    /// The wheels have come to rest on another date.
    Signal<QDate> changed;

private:
    class Wheel;

    void takeDateFromWheels();
    void showValue();

    QDate minimum_;
    QDate maximum_;
    QDate value_;
    Wheel* years_;
    Wheel* months_;
    Wheel* days_;
};

} // namespace tendrel
