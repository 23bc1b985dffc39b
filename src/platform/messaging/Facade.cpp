#include "platform/messaging/Facade.h"

namespace tendrel {

std::map<QString, std::unique_ptr<Facade>>& Facade::cores() {
    // Never destroyed: by the time statics go, Qt and the runtime that the members rely on have gone.
    static auto& cores = *new std::map<QString, std::unique_ptr<Facade>>;
    return cores;
}

void Facade::sendNotification(const Notification& notification) {
    const auto receivers = receivers_.find(notification.name);
    if (!notification || receivers == receivers_.end())
        return;
    const TraceFrame frame(notification.name);
    receivers->second.emit(notification);
}

void Facade::mapCommand(std::string_view name, Receiver run) {
    CommandEntry& entry = commands_[name];
    if (!entry.run) {
        receivers_[name].connect(entry.registration, [&entry](const Notification& notification) {
            // A copy, since a command may replace or remove its own mapping.
            const Receiver current = entry.run;
            current(notification);
        });
    }
    entry.run = std::move(run);
}

void Facade::addProxy(const std::shared_ptr<Proxy>& proxy) {
    removeProxy(proxy->proxyName());
    proxies_[proxy->proxyName()] = proxy;
    proxy->facade_ = this;
    proxy->onRegister();
}

Proxy* Facade::findProxy(const QString& name) const {
    const auto found = proxies_.find(name);
    return found == proxies_.end() ? nullptr : found->second.get();
}

void Facade::removeProxy(const QString& name) {
    const auto removed = proxies_.extract(name);
    if (!removed)
        return;
    retire(removed.mapped());
    removed.mapped()->onRemove();
    removed.mapped()->endLifetime();
}

Mediator& Facade::addMediator(Mediator& mediator, std::shared_ptr<Mediator> owned) {
    if (Mediator* holder = findMediator(mediator.mediatorName()))
        return *holder;

    MediatorEntry entry{.mediator = &mediator, .owned = std::move(owned)};
    for (const std::string_view name : mediator.listNotificationInterests()) {
        entry.interests.push_back(receivers_[name].connect(
            mediator, [&mediator](const Notification& notification) { mediator.handleNotification(notification); }));
    }
    mediators_[mediator.mediatorName()] = std::move(entry);
    mediator.facade_ = this;
    mediator.onRegister();
    return mediator;
}

Mediator* Facade::findMediator(const QString& name) const {
    const auto found = mediators_.find(name);
    return found == mediators_.end() ? nullptr : found->second.mediator.get();
}

void Facade::removeMediator(const QString& name) {
    const auto removed = mediators_.extract(name);
    if (!removed)
        return;
    MediatorEntry& entry = removed.mapped();
    for (Subscription& interest : entry.interests)
        interest.cancel();
    if (entry.owned)
        retire(entry.owned);
    if (entry.mediator)
        entry.mediator->onRemove();
    if (entry.owned)
        entry.owned->endLifetime();
}

} // namespace tendrel
