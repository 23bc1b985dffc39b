#pragma once

#include "platform/messaging/Notifier.h"

#include <QStringList>

#include <any>
#include <unordered_map>

namespace tendrel {

class ICacheProxy : public virtual Owner {
public:
    using ViewCache = std::unordered_map<QString, std::any>;

    virtual void setCache(const QString& viewName, const QString& cacheId, std::any value) = 0;
    virtual bool hasCache(const QString& viewName, const QString& cacheId) const = 0;
    virtual QString getCacheName(const QString& viewName, const QString& cacheId) const = 0;
    virtual ViewCache& viewCache() = 0;
};

/// What screens remember between visits, for as long as the app runs. They reach it through CacheTool.
class CacheProxy final : public Proxy, public ICacheProxy {
public:
    static constexpr auto NAME = "CacheProxy";
    CacheProxy() : Proxy(NAME) {}

    void setCache(const QString& viewName, const QString& cacheId, std::any value) override;
    bool hasCache(const QString& viewName, const QString& cacheId) const override;
    QString getCacheName(const QString& viewName, const QString& cacheId) const override;
    ViewCache& viewCache() override { return viewCache_; }

    QStringList script;

private:
    void onRegister() override;
    void onRemove() override;

    ViewCache viewCache_;
};

} // namespace tendrel
