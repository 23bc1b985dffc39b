#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace tendrel {

/// Named states, each with an action that runs when it is entered.
class StateMachine {
public:
    using EnterAction = std::function<void(const QString& from, const QString& to)>;

    void addState(const QString& name, EnterAction enter) { states_[name] = std::move(enter); }
    const QString& state() const { return state_; }

    /// Refuses the current state and a state that was never added.
    bool changeState(const QString& name) {
        const auto target = states_.find(name);
        if (name == state_ || target == states_.end())
            return false;
        const QString previous = std::exchange(state_, name);
        target->second(previous, target->first);
        return true;
    }

private:
    std::map<QString, EnterAction> states_;
    QString state_;
};

} // namespace tendrel
