#pragma once

namespace tendrel {

/// Gives the process the private folder for its sockets and locks that the session gives, where it gives none: the
/// one that Qt would take itself, though with a warning in every program that starts. To be called before the
/// application object exists. A folder that is not the user's alone is left to Qt, which says what is wrong with it.
void prepareRuntimeFolder();

} // namespace tendrel
