#pragma once

#include "platform/controls/DateSpinner.h"

namespace tendrel {

/// A date spinner on a dark backdrop that covers the stage. It is hidden until `show`; a tap beside it hides it again.
class DateTimePicker final : public Sprite {
public:
    DateTimePicker();

    void show(QDate date);
    /// Today, until a date has been set.
    QDate value() const;
    void setValue(QDate date);

    /// It has closed, and `value` is the date that was picked.
    Signal<> pickComplete;

private:
    /// Made when it is first needed.
    DateSpinner* spinner_ = nullptr;
};

} // namespace tendrel
