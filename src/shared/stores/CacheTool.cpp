#include "shared/stores/CacheTool.h"

#include <QRegularExpression>

namespace tendrel {

void CacheTool::put(const QString& viewName, const QString& cacheId, std::any value) {
    if (cacheProxy)
        cacheProxy->setCache(viewName, cacheId, std::move(value));
}

void CacheTool::clr(const QString& viewName, const QString& cacheId) {
    if (cacheProxy)
        cacheProxy->viewCache().erase(cacheProxy->getCacheName(viewName, cacheId));
}

void CacheTool::clrView(const QString& viewName) {
    const QRegularExpression pattern(viewName);
    if (cacheProxy && pattern.isValid())
        std::erase_if(cacheProxy->viewCache(), [&](const auto& entry) { return entry.first.contains(pattern); });
}

void CacheTool::clrAll() {
    if (cacheProxy)
        cacheProxy->viewCache().clear();
}

std::any* CacheTool::find(const QString& viewName, const QString& cacheId) {
    if (!cacheProxy || !cacheProxy->hasCache(viewName, cacheId))
        return nullptr;
    return &cacheProxy->viewCache().at(cacheProxy->getCacheName(viewName, cacheId));
}

} // namespace tendrel
