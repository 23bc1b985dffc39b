#pragma once

#include "platform/runtime/Signal.h"

#include <QString>

#include <any>
#include <utility>

namespace tendrel {

struct PropertyChange {
    QString property;
    std::any oldValue;
    std::any newValue;
};

/// A field that tells its record's listeners when it gets another value.
template <class Value>
class Observed {
public:
    Observed(Signal<const PropertyChange&>& changed, const char* name) : changed_(changed), name_(name) {}

    const Value& get() const { return value_; }
    void set(Value value) {
        if (value != value_)
            changed_.emit({.property = name_, .oldValue = std::exchange(value_, value), .newValue = value});
    }

private:
    Signal<const PropertyChange&>& changed_;
    const char* name_;
    Value value_{};
};

} // namespace tendrel
