#pragma once

#include "platform/runtime/Scheduler.h"

// How long a person in front of the screen will wait. Every bound that can hold a person is set by these, not by what
// the protocol would allow: a server that stays just inside a bound must still not hold anyone for longer.
namespace tendrel::Patience {

/// A screen that a person looks at shows its data, or says that it failed, within this.
inline constexpr Duration SCREEN = 60s;
/// Nothing that switches input off lasts longer than this.
inline constexpr Duration INPUT_LOCK = 5min;

} // namespace tendrel::Patience
