#pragma once

#include "platform/runtime/Owner.h"

namespace tendrel {

/// A handle on a listener, timer or tween, for ending it before its owner ends. Dropping the handle ends nothing.
class Subscription {
public:
    /// What the signal or the scheduler keeps of it.
    struct State {
        Lifetime owner;
        bool isActive() const { return owner.isAlive(); }
        void end() { owner = {}; }
    };

    Subscription() = default;
    explicit Subscription(const std::shared_ptr<State>& state) : state_(state) {}

    bool isActive() const {
        const auto state = state_.lock();
        return state && state->isActive();
    }

    void cancel() {
        if (const auto state = state_.lock())
            state->end();
    }

private:
    std::weak_ptr<State> state_;
};

} // namespace tendrel
