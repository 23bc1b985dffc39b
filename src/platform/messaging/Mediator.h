#pragma once

#include "platform/messaging/Notifier.h"

#include <functional>
#include <vector>

namespace tendrel {

/// Looks after a view or a role. Its constructor states each interest once, beside its handler, with `on`.
class Mediator : public Notifier {
public:
    const QString& mediatorName() const { return name_; }
    std::vector<std::string_view> listNotificationInterests() const;
    void handleNotification(const Notification& notification);

protected:
    using Handler = std::function<void(const Notification&)>;

    explicit Mediator(QString name) : name_(std::move(name)) {}

    /// The handler, a lambda or a member function, takes nothing, the body, or the body and the type.
    template <class Body, class Function>
    void on(Topic<Body> topic, Function handler) {
        onName(topic.name, [handler = std::move(handler)](const Notification& notification) mutable {
            notification.passTo<Body>(handler);
        });
    }

    template <class Body, class Self, class... Args>
    void on(Topic<Body> topic, void (Self::*handler)(Args...)) {
        on(topic, [self = static_cast<Self*>(this), handler](Args... args) { (self->*handler)(args...); });
    }

    template <class Body, class Self, class... Args>
    void on(Topic<Body> topic, void (Self::*handler)(Args...) const) {
        on(topic, [self = static_cast<Self*>(this), handler](Args... args) { (self->*handler)(args...); });
    }

    /// For a relay, which passes notifications on without knowing their bodies.
    void onName(std::string_view name, Handler handler) { interests_.push_back({name, std::move(handler)}); }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    struct Interest {
        std::string_view name;
        Handler handler;
    };

    QString name_;
    std::vector<Interest> interests_;
};

} // namespace tendrel
