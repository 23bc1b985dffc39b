#include "shared/stores/CacheProxy.h"

#include "shared/stores/CacheTool.h"

namespace tendrel {

void CacheProxy::setCache(const QString& viewName, const QString& cacheId, std::any value) {
    viewCache_.insert_or_assign(getCacheName(viewName, cacheId), std::move(value));
}

bool CacheProxy::hasCache(const QString& viewName, const QString& cacheId) const {
    return viewCache_.contains(getCacheName(viewName, cacheId));
}

QString CacheProxy::getCacheName(const QString& viewName, const QString& cacheId) const {
    return viewName + u'#' + cacheId;
}

void CacheProxy::onRegister() {
    CacheTool::cacheProxy = this;
}

void CacheProxy::onRemove() {
    CacheTool::cacheProxy = nullptr;
}

} // namespace tendrel
