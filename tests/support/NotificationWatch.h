#pragma once

#include "platform/messaging/Facade.h"

namespace tendrel {

/// A base for fixtures that want to know what is sent in a core.
class NotificationWatch : public virtual Owner {
public:
    /// The bodies of a notification from now on, oldest first.
    template <class Body>
    std::vector<Body>& record(Topic<Body> topic, Facade& in = Facade::core()) {
        const auto bodies = std::make_shared<std::vector<Body>>();
        in.listen(*this, topic, [bodies](const Body& body) { bodies->push_back(body); });
        return *bodies;
    }

    /// How often a notification is sent from now on.
    template <class Body>
    int& count(Topic<Body> topic, Facade& in = Facade::core()) {
        const auto times = std::make_shared<int>();
        in.listen(*this, topic, [times] { ++*times; });
        return *times;
    }
};

} // namespace tendrel
