#pragma once

#include "platform/runtime/Subscription.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tendrel {

/// An event that calls its listeners at once, in the order in which they connected.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    /// The listener takes the signal's arguments, or none.
    template <class Listener>
    Subscription connect(const Owner& owner, Listener listener) {
        dropEnded();
        auto slot = std::make_shared<Slot>();
        slot->owner = owner.lifetime();
        if constexpr (std::is_invocable_v<Listener&, Args...>)
            slot->call = std::move(listener);
        else
            slot->call = [listener = std::move(listener)](Args...) mutable { listener(); };
        slots_.push_back(slot);
        return Subscription(slot);
    }

    void disconnect(const Owner& owner) {
        for (const auto& slot : slots_)
            if (slot->owner == owner.lifetime())
                slot->end();
    }

    void disconnectAll() {
        for (const auto& slot : slots_)
            slot->end();
    }

    bool hasListeners() const {
        return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->isActive(); });
    }

    /// A listener may connect, disconnect, or destroy the signal itself.
    void emit(Args... args) {
        dropEnded();
        // Most signals have one listener, and every notification passes here: that one is held without a copied list.
        if (slots_.size() == 1) {
            const auto only = slots_.front();
            if (only->isActive())
                only->call(args...);
            return;
        }
        const auto snapshot = slots_;
        for (const auto& slot : snapshot)
            if (slot->isActive())
                slot->call(args...);
    }

private:
    struct Slot : Subscription::State {
        std::function<void(Args...)> call;
    };

    void dropEnded() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->isActive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace tendrel
