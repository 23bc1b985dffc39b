#include "platform/messaging/Notifier.h"

#include "platform/messaging/Facade.h"

namespace tendrel {

Facade& Notifier::facade() const {
    return facade_ ? *facade_ : Facade::core();
}

void Notifier::sendNotification(const Notification& notification) const {
    facade().sendNotification(notification);
}

void Command::retain() {
    facade().retained_.insert(shared_from_this());
}

void Command::release() {
    endLifetime();
    retire(shared_from_this());
    facade().retained_.erase(shared_from_this());
}

} // namespace tendrel
