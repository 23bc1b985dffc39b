#pragma once

#include <QString>

namespace tendrel {

/// A function of one of the app's own modules, which lie in lib/tendrel beside the executable's folder and are loaded
/// with their first use. Null, after a warning that says what goes without it, when the module or the function is
/// missing.
QFunctionPointer findModuleFunction(const QString& module, const char* function, const char* without);

template <typename Function>
Function moduleFunction(const QString& module, const char* function, const char* without) {
    return reinterpret_cast<Function>(findModuleFunction(module, function, without));
}

} // namespace tendrel
