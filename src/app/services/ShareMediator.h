#pragma once

#include "platform/messaging/Mediator.h"

namespace tendrel {

/// One thing to share.
struct ShareVO {
    static constexpr int WEB_PAGE = 4;

    QString title;
    QString titleUrl;
    QString text;
    QString imgUrl;
    QString site;
    QString siteUrl;
    QString address; ///< Not passed to the service.
    int type = WEB_PAGE;
};

/// Sets up the sharing service, once for the process, and opens its menu.
class ShareMediator final : public Mediator {
public:
    static constexpr auto NAME = "ShareMediator";
    ShareMediator() : Mediator(NAME) {}

    /// Does nothing while there is no sharing service.
    void showShareMenu(const ShareVO& share) const;

private:
    void onRegister() override;
};

} // namespace tendrel
