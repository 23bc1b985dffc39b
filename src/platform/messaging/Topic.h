#pragma once

#include "platform/runtime/Error.h"

#include <QString>

#include <any>
#include <string_view>
#include <type_traits>

namespace tendrel {

/// The name of a notification, typed by its body. `Topic<>` has no body; `Topic<std::any>` takes any, or none.
template <class Body = void>
struct Topic {
    /// A literal. Empty for "no notification", which may be sent and reaches nobody.
    std::string_view name;

    constexpr explicit operator bool() const { return !name.empty(); }
    constexpr bool operator==(const Topic&) const = default;
    QString text() const { return QString::fromUtf8(name); }
};

/// A name with its body and type: what a core delivers, and what can be stored to be sent later.
struct Notification {
    Notification() = default;
    Notification(Topic<> topic) : name(topic.name) {}
    Notification(Topic<std::any> topic) : name(topic.name) {}
    template <class Body>
    Notification(Topic<Body> topic, std::type_identity_t<Body> body, QString type = {})
        : name(topic.name), body(std::move(body)), type(std::move(type)) {}

    explicit operator bool() const { return !name.empty(); }

    /// Throws when two topics share this name but not the body's type.
    template <class Body>
    const Body& bodyAs() const {
        if constexpr (std::is_same_v<Body, std::any>)
            return body;
        else if (const auto* typed = std::any_cast<Body>(&body))
            return *typed;
        else
            throw Error("Wrong body for " + QString::fromUtf8(name));
    }

    /// Calls `receiver` with what it takes: the body and the type, the body alone, or nothing.
    template <class Body, class Receiver>
    void passTo(Receiver&& receiver) const {
        if constexpr (std::is_void_v<Body> || std::is_invocable_v<Receiver&>)
            receiver();
        else if constexpr (std::is_invocable_v<Receiver&, const Body&, const QString&>)
            receiver(bodyAs<Body>(), type);
        else
            receiver(bodyAs<Body>());
    }

    std::string_view name;
    std::any body;
    QString type;
};

} // namespace tendrel
