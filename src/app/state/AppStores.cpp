#include "app/state/AppStores.h"

#include "platform/messaging/Facade.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {

TendrelConfigProxy& appSettings() {
    return *Facade::core().retrieveProxy<TendrelConfigProxy>();
}

void setAutoLogin(bool autoLogin) {
    appSettings().upValue(TendrelConfigProxy::AUTO_LOGIN, autoLogin ? "1" : "0");
}

void ViewCache::forgetChild() {
    using namespace TendrelConst;
    for (const auto key : {NEWS_LIST_DATE, NEWS_LIST_VP, NOTICE_CNT, NOTICE_LIST_DATE, NOTICE_LIST_VP, FAQ_ITEM_NUM})
        forget(key);
}

void ViewCache::forgetAll() {
    forgetChild();
    forget(TendrelConst::NEWS_LAST_TIME);
}

} // namespace tendrel
