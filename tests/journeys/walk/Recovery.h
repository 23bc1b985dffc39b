#pragma once

#include "support/Parent.h"

namespace tendrel::walk {

/// Does what a person would to get out of whatever state the app is in: answers its alerts, finds the way to the
/// log-out button and signs in afresh. It succeeds when a screen then shows what the server sent.
AssertionResult comesBackToALoadedScreen(Parent& parent);

} // namespace tendrel::walk
