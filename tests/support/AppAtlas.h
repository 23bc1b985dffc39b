#pragma once

namespace tendrel {

/// Puts the packaged atlas into the asset registry, as the loader does before the login page. It needs a runtime.
void loadAppAtlas();

} // namespace tendrel
