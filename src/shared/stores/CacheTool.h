#pragma once

#include "shared/records/AssetsLib.h"
#include "shared/stores/CacheProxy.h"

#include <vector>

namespace tendrel {

/// The view cache of the CacheProxy that was registered last. Without one, it is empty and keeps nothing.
class CacheTool final {
public:
    CacheTool() = delete;

    static void put(const QString& viewName, const QString& cacheId, std::any value);
    /// Appends to the std::vector<Item> that the key holds, if it holds one.
    template <class Item>
    static void add(const QString& viewName, const QString& cacheId, Item item) {
        if (auto* list = getByKey<std::vector<Item>>(viewName, cacheId))
            list->push_back(std::move(item));
    }

    /// The stored value itself, until its key is put or cleared; null unless the key holds a `Value`.
    template <class Value>
    static Value* getByKey(const QString& viewName, const QString& cacheId) {
        return std::any_cast<Value>(find(viewName, cacheId));
    }
    static bool has(const QString& viewName, const QString& cacheId) { return find(viewName, cacheId) != nullptr; }

    static void clr(const QString& viewName, const QString& cacheId);
    /// Removes every key in which `viewName`, taken as a regular expression, is found.
    static void clrView(const QString& viewName);
    static void clrAll();

    static inline Watched<ICacheProxy> cacheProxy;
    static inline std::unordered_map<QString, std::vector<AssetsLib>> viewData;

private:
    static std::any* find(const QString& viewName, const QString& cacheId);
};

} // namespace tendrel
