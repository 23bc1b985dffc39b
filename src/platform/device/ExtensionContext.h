#pragma once

#include "platform/runtime/Signal.h"

#include <QVariant>

namespace tendrel {

/// One of the contexts of a native extension. The empty type is the extension's default context.
struct ExtensionName {
    const char* id;
    const char* type = "";
};

/// The native side of an extension: it takes named calls and raises status events.
class ExtensionContext : public Owner {
public:
    using Factory = std::function<std::shared_ptr<ExtensionContext>()>;

    /// Null where this device does not have the extension.
    static std::shared_ptr<ExtensionContext> open(ExtensionName name);
    /// Gives this device an extension, in place of any that it had under that name.
    static void provide(ExtensionName name, Factory factory);

    /// A code and a level, never raised from inside a call.
    Signal<const QString&, const QString&> status;

    /// An error of the native side is thrown as an `Error`.
    virtual QVariant call(const QString& name, const QVariantList& arguments) = 0;
};

} // namespace tendrel
