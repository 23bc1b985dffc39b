#include "platform/messaging/Mediator.h"

#include <algorithm>

namespace tendrel {

std::vector<std::string_view> Mediator::listNotificationInterests() const {
    std::vector<std::string_view> names;
    for (const Interest& interest : interests_)
        if (std::find(names.begin(), names.end(), interest.name) == names.end())
            names.push_back(interest.name);
    return names;
}

void Mediator::handleNotification(const Notification& notification) {
    for (const Interest& interest : interests_)
        if (interest.name == notification.name && isAlive())
            interest.handler(notification);
}

} // namespace tendrel
