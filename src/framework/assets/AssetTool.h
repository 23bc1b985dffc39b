#pragma once

#include "framework/assets/CodeDomain.h"
#include "platform/runtime/Owner.h"
#include "shared/records/AssetsLib.h"

#include <map>
#include <optional>
#include <vector>

namespace tendrel {

class IFileLoadProxy;

/// The asset configuration, and the classes of the loaded libraries.
class AssetTool final {
public:
    AssetTool() = delete;

    /// These find nothing while no loader is registered.
    static LibClass getCurrentLibClass(const QString& name);
    static LibClass getAppClass(const QString& name);
    static bool hasLibClass(const QString& name) { return getCurrentLibClass(name).has_value(); }

    static std::optional<AssetsLib> findLibByPath(const QString& path);

    /// What each view needs, by the name of its mediator.
    static inline std::map<QString, std::vector<AssetsLib>> assetsMap;
    static inline Watched<IFileLoadProxy> fileLoadProxy;
};

namespace ModuleUtils {

/// The class of a full dotted path, if a loaded library defines it.
inline LibClass getModuleClass(const QString& path) {
    return AssetTool::getCurrentLibClass(path);
}

} // namespace ModuleUtils
} // namespace tendrel
