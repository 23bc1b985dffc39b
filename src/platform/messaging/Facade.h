#pragma once

#include "platform/messaging/Mediator.h"
#include "platform/runtime/Signal.h"

#include <map>
#include <set>
#include <unordered_map>

namespace tendrel {

/// A message core: commands, proxies and mediators by name, and synchronous delivery among them.
/// Receivers of a name are served in the order in which they first registered for it.
class Facade {
public:
    static constexpr auto CORE = "core";

    explicit Facade(const QString& /*key*/) {}
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;
    virtual ~Facade() = default;

    /// The core of that key, created as a `Kind` on first use. Cores last as long as the process.
    template <class Kind = Facade>
    static Kind& getInstance(const QString& key) {
        auto& core = cores()[key];
        if (!core)
            core = std::make_unique<Kind>(key);
        return dynamic_cast<Kind&>(*core);
    }
    static Facade& core() {
        // Every trace line asks for it.
        static const QString key = CORE;
        return getInstance(key);
    }

    void sendNotification(const Notification& notification);
    template <class Body>
    void sendNotification(Topic<Body> topic, std::type_identity_t<Body> body, QString type = {}) {
        sendNotification(Notification(topic, std::move(body), std::move(type)));
    }

    /// Listens without being a mediator. The listener takes nothing, the body, or the body and the type.
    template <class Body, class Listener>
    Subscription listen(const Owner& owner, Topic<Body> topic, Listener listener) {
        return receivers_[topic.name].connect(
            owner, [listener](const Notification& notification) mutable { notification.passTo<Body>(listener); });
    }

    /// Replaces the command that the topic had. Each command is constructed from `args`.
    template <class Kind, class Body, class... Args>
    void registerCommand(Topic<Body> topic, Args... args) {
        mapCommand(topic.name, [this, args...](const Notification& notification) {
            const auto command = std::make_shared<Kind>(args...);
            command->Notifier::facade_ = this;
            notification.passTo<Body>(
                [&](const auto&... all) -> decltype(command->execute(all...)) { return command->execute(all...); });
        });
    }
    template <class Body>
    void removeCommand(Topic<Body> topic) {
        commands_.erase(topic.name);
    }
    template <class Body>
    bool hasCommand(Topic<Body> topic) const {
        return commands_.contains(topic.name);
    }

    /// Makes a proxy that this core owns, in place of any other of its name.
    template <class Kind, class... Args>
    Kind& registerProxy(Args&&... args) {
        const auto proxy = std::make_shared<Kind>(std::forward<Args>(args)...);
        addProxy(proxy);
        return *proxy;
    }
    template <class Kind>
    Kind* retrieveProxy(const QString& name = Kind::NAME) const {
        return dynamic_cast<Kind*>(findProxy(name));
    }
    void removeProxy(const QString& name);

    /// Makes a mediator that this core owns. When the name is taken, the one that has it stays and is returned.
    template <class Kind, class... Args>
    Kind& registerMediator(Args&&... args) {
        const auto mediator = std::make_shared<Kind>(std::forward<Args>(args)...);
        return dynamic_cast<Kind&>(addMediator(*mediator, mediator));
    }
    /// Takes over a mediator that was made earlier. Does nothing when the name is taken.
    void registerMediator(const std::shared_ptr<Mediator>& mediator) { addMediator(*mediator, mediator); }
    /// Registers a mediator that something else owns. Does nothing when the name is taken.
    void registerMediator(Mediator& mediator) { addMediator(mediator, nullptr); }
    template <class Kind = Mediator>
    Kind* retrieveMediator(const QString& name = Kind::NAME) const {
        return dynamic_cast<Kind*>(findMediator(name));
    }
    bool hasMediator(const QString& name) const { return findMediator(name) != nullptr; }
    /// A mediator that the core owns falls silent at once, with its timers, and is freed after the current event.
    void removeMediator(const QString& name);

private:
    friend class Command;
    using Receiver = std::function<void(const Notification&)>;

    struct CommandEntry {
        Scope registration;
        Receiver run;
    };
    struct MediatorEntry {
        Watched<Mediator> mediator;
        std::shared_ptr<Mediator> owned;
        std::vector<Subscription> interests;
    };

    static std::map<QString, std::unique_ptr<Facade>>& cores();
    void mapCommand(std::string_view name, Receiver run);
    void addProxy(const std::shared_ptr<Proxy>& proxy);
    Proxy* findProxy(const QString& name) const;
    Mediator& addMediator(Mediator& mediator, std::shared_ptr<Mediator> owned);
    Mediator* findMediator(const QString& name) const;

    std::unordered_map<std::string_view, Signal<const Notification&>> receivers_;
    std::unordered_map<std::string_view, CommandEntry> commands_;
    std::set<std::shared_ptr<Command>> retained_;
    std::map<QString, std::shared_ptr<Proxy>> proxies_;
    std::map<QString, MediatorEntry> mediators_;
};

} // namespace tendrel
