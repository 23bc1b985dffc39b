#pragma once

#include "platform/messaging/Topic.h"
#include "platform/runtime/Owner.h"

namespace tendrel {

class Facade;

/// A member of a core: it sends there, and finds the core's other members through `facade()`.
class Notifier : public virtual Owner {
public:
    /// The core in which it was last registered; before that, the core "core".
    Facade& facade() const;

    void sendNotification(const Notification& notification) const;
    template <class Body>
    void sendNotification(Topic<Body> topic, std::type_identity_t<Body> body, QString type = {}) const {
        sendNotification(Notification(topic, std::move(body), std::move(type)));
    }

private:
    friend class Facade;

    Facade* facade_ = nullptr;
};

/// Made anew for each notification. A subclass has a public `execute` that takes nothing, the body, or the body and
/// the type. It ends when that returns, unless it has called `retain`.
class Command : public Notifier, public std::enable_shared_from_this<Command> {
protected:
    /// Keeps the command, with its listeners and timers, until `release`.
    void retain();
    void release();
};

/// A long-lived service or data holder. A subclass has a static `NAME`, by which `retrieveProxy` finds it.
class Proxy : public Notifier {
public:
    const QString& proxyName() const { return name_; }

protected:
    explicit Proxy(QString name) : name_(std::move(name)) {}

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    QString name_;
};

} // namespace tendrel
