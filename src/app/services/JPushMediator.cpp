/*
 * Creates the push service on registration, shares it through MyTools::JPush, and logs the
 * notifications that arrive.
 */
#include "app/services/JPushMediator.h"

#include "app/state/MyTools.h"
#include "components/extensions/JPushAndroid.h"
#include "shared/names/TendrelConst.h"

namespace tendrel {

JPushMediator::JPushMediator() : Mediator(NAME) {
    // Looks the service up when an alias arrives, so onRegister must have run by then.
    on(TendrelConst::SET_JPUSH_ALIAS, [](const QString& alias) { MyTools::JPush->setAlias(alias); });
}

void JPushMediator::onRegister() {
    const auto service = std::make_shared<JPushAndroid>();
    MyTools::JPush = service;
    service->JPush();
    service->addJEventListener(*service, JPushEvent::NOTIFICATION,
                               [](const JPushEvent& notice) { qDebug("收到消息:%s", qUtf8Printable(notice.data)); });
}

} // namespace tendrel
