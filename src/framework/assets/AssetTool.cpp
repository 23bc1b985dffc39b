/*
 * Looks up classes through the registered file loader, giving an empty class while there is none,
 * and finds configured entries by path.
 */
#include "framework/assets/AssetTool.h"

#include "framework/assets/FileLoadProxy.h"

namespace tendrel {

LibClass AssetTool::getCurrentLibClass(const QString& name) {
    return fileLoadProxy ? fileLoadProxy->getLibClass(name) : LibClass();
}

LibClass AssetTool::getAppClass(const QString& name) {
    return fileLoadProxy ? fileLoadProxy->getAppClass(name) : LibClass();
}

std::optional<AssetsLib> AssetTool::findLibByPath(const QString& path) {
    // Views are searched in the order of their names, and the first match is returned as a copy.
    for (const auto& [view, libs] : assetsMap)
        if (const auto found = std::ranges::find(libs, path, &AssetsLib::path); found != libs.end())
            return *found;
    return std::nullopt;
}

} // namespace tendrel
