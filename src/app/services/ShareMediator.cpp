/*
 * Creates the sharing service on registration and keeps it in MyTools::Share, where showShareMenu
 * finds it later. An empty MyTools::Share means that sharing is not available, and the menu then
 * simply does not open.
 */
#include "app/services/ShareMediator.h"

#include "app/state/MyTools.h"
#include "components/extensions/ShareExtension.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

constexpr QPoint MENU_ANCHOR{320, 460};

std::map<ShareTarget, QVariantMap> targetSettings(const Deployment& deployment) {
    // One set of credentials serves all three WeChat targets; Sms is listed with no settings.
    const QVariantMap weChat{{"appId", deployment.wechatId}, {"appSecret", deployment.wechatSecret}};
    return {{ShareTarget::WeChat, weChat},
            {ShareTarget::WeChatMoments, weChat},
            {ShareTarget::WeChatFavorites, weChat},
            {ShareTarget::QZone, {{"appId", deployment.qzoneId}, {"appKey", deployment.qzoneKey}}},
            {ShareTarget::Sms, {}}};
}

/// The outcome of a share changes nothing in the app.
auto logOutcome(const char* outcome) {
    // The trailing pack accepts whatever further arguments a signal has, so one handler fits all
    // three. `outcome` is kept as a bare pointer and must outlive the connection, as string
    // literals do.
    return [outcome](int target, int action, const auto&...) {
        qDebug("Share %s: target %d, action %d", outcome, target, action);
    };
}

} // namespace

void ShareMediator::onRegister() {
    const Deployment& deployment = runtime().deployment();
    // A service left by an earlier registration is kept as it is; setting it up again would
    // connect the handlers twice and log each outcome twice.
    if (MyTools::Share || deployment.sdkKey.isEmpty())
        return;
    try {
        MyTools::Share = std::make_shared<ShareExtension>();
    } catch (const Error& error) {
        // If the constructor throws, the assignment never happens, so MyTools::Share stays empty
        // and the app runs on without sharing.
        qDebug("%s", error.what());
        return;
    }
    ShareExtension& service = *MyTools::Share;
    // The target settings and the handlers are in place before start, so no outcome can come ahead
    // of them.
    service.configure(targetSettings(deployment));
    service.succeeded.connect(service, logOutcome("succeeded"));
    service.failed.connect(service, logOutcome("failed"));
    service.cancelled.connect(service, logOutcome("cancelled"));
    service.start(deployment.sdkKey);
}

void ShareMediator::showShareMenu(const ShareVO& share) const {
    if (!MyTools::Share)
        return;
    MyTools::Share->showMenu({{"title", share.title},
                              {"titleUrl", share.titleUrl},
                              {"text", share.text},
                              {"imageUrl", share.imgUrl},
                              {"site", share.site},
                              {"siteUrl", share.siteUrl},
                              {"type", share.type}},
                             MENU_ANCHOR);
}

} // namespace tendrel
