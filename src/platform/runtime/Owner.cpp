/*
 * Parks the shared pointer in a QObject whose deferred deletion drops it once control is back in
 * the event loop.
 */
#include "platform/runtime/Owner.h"

#include <QCoreApplication>

namespace tendrel {

void retire(std::shared_ptr<void> object) {
    struct Holder final : QObject {
        using QObject::QObject;
        std::shared_ptr<void> held;
    };
    auto* holder = new Holder(QCoreApplication::instance());
    holder->held = std::move(object);
    holder->deleteLater();
}

} // namespace tendrel
