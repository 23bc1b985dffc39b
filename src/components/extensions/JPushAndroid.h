#pragma once

#include "components/extensions/IJPush.h"
#include "platform/runtime/Signal.h"

#include <map>

namespace tendrel {

/// The push service on the process's one Android bridge.
class JPushAndroid final : public IJPush {
public:
    void JPush() override;
    void setTag(const QString& tag) override;
    void setAlias(const QString& alias) override;
    QString getRegistID() const override;
    Subscription addJEventListener(const Owner& owner, const QString& type, Listener listener) override;

private:
    QString registID_;
    std::map<QString, Signal<const JPushEvent&>> events_;
};

} // namespace tendrel
