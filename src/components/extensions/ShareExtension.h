#pragma once

#include "components/extensions/FrontEnd.h"

#include <QPoint>

#include <map>

namespace tendrel {

/// The sharing service's numbers for the places that something can be shared to.
enum class ShareTarget { QZone = 6, Sms = 19, WeChat = 22, WeChatMoments = 23, WeChatFavorites = 37 };

/// The sharing service.
class ShareExtension final : public FrontEnd {
public:
    static constexpr ExtensionName EXTENSION{"com.tarvo.share"};
    /// Takes the numbers of the target and the action, and what the service says of the outcome.
    using Outcome = Signal<int, int, const QString&>;

    /// Throws on a device without the extension.
    ShareExtension();

    Outcome succeeded;
    Outcome failed;
    Signal<int, int> cancelled;

    void configure(const std::map<ShareTarget, QVariantMap>& settings) const;
    void start(const QString& appKey) const { call("start", {appKey}); }
    /// Offers every configured target.
    void showMenu(const QVariantMap& content, QPoint anchor) const {
        call("showMenu", {content, anchor.x(), anchor.y()});
    }

private:
    /// The level of an outcome is "target;action;detail".
    void onStatus(const QString& code, const QString& level) override;
};

} // namespace tendrel
