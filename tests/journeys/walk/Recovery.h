#pragma once

#include "support/Parent.h"

namespace tendrel::walk {

/// Does what a person would to get out of whatever state the app is in: answers its alerts, finds the way to the
/// log-out button and signs in afresh. It succeeds when the home tab and the menu then show what the server sent,
/// or, where one needs the `broken` command, when it gives that up and leaves the rest of the app free.
AssertionResult comesBackToALoadedScreen(Parent& parent, const QString& broken = {});

} // namespace tendrel::walk
