#pragma once

#include "platform/runtime/Subscription.h"

#include <QString>

#include <functional>

namespace tendrel {

/// A notice that the push service has delivered.
struct JPushEvent {
    static constexpr auto NAME = "JPushEvent";
    static constexpr auto NOTIFICATION = "JPushEventNotification";

    QString data;
};

/// The push service.
class IJPush : public virtual Owner {
public:
    using Listener = std::function<void(const JPushEvent&)>;

    /// Starts the service.
    virtual void JPush() = 0;
    /// The tags are separated by commas.
    virtual void setTag(const QString& tag) = 0;
    virtual void setAlias(const QString& alias) = 0;
    /// Empty until the device is registered; "call failed" on a device without the service.
    virtual QString getRegistID() const = 0;
    virtual Subscription addJEventListener(const Owner& owner, const QString& type, Listener listener) = 0;
};

} // namespace tendrel
