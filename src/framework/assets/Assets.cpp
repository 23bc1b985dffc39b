#include "framework/assets/Assets.h"

#include "framework/assets/AssetLibProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/OSType.h"
#include "shared/state/Global.h"

namespace tendrel {

void Assets::clean() {
    if (auto* loader = Facade::core().retrieveProxy<IAssetLibProxy>(); loader && Global::OS != OSType::IOS)
        loader->libs.clear();
    store.clear();
}

} // namespace tendrel
