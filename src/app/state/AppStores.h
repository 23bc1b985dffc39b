#pragma once

#include "app/state/MyTools.h"
#include "framework/settings/TendrelConfigProxy.h"
#include "shared/stores/CacheTool.h"

namespace tendrel {

/// The settings file of the app.
TendrelConfigProxy& appSettings();
void setAutoLogin(bool autoLogin);

/// The app's entries in the view cache, under the keys of `TendrelConst`.
namespace ViewCache {

/// The stored value itself; null unless the key holds a `Value`.
template <class Value>
Value* find(const QString& key) {
    return CacheTool::getByKey<Value>(MyTools::APP_NAME, key);
}

inline void put(const QString& key, std::any value) {
    CacheTool::put(MyTools::APP_NAME, key, std::move(value));
}

inline void forget(const QString& key) {
    CacheTool::clr(MyTools::APP_NAME, key);
}

/// Forgets what was fetched for the chosen child.
void forgetChild();
void forgetAll();

} // namespace ViewCache
} // namespace tendrel
