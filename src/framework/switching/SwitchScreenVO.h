#pragma once

#include "platform/messaging/Mediator.h"
#include "shared/names/Bodies.h"

#include <algorithm>
#include <any>
#include <memory>

namespace tendrel {

class DisplayObject;
class ScreenBaseMediator;

/// A handle on the class of a whole-view screen. With a name alone, it is looked up among the loaded code libraries.
struct MediatorClass {
    QString name;
    std::shared_ptr<ScreenBaseMediator> (*create)(const QString& mediatorName) = nullptr;
    /// True for derived classes too.
    bool (*isInstance)(const Mediator&) = nullptr;

    /// `Screen` has a static `NAME`. Its constructor takes nothing, or the name under which it was shown before.
    template <class Screen>
    static MediatorClass of() {
        return {
            .name = Screen::NAME,
            .create = [](const QString& mediatorName) -> std::shared_ptr<ScreenBaseMediator> {
                if constexpr (std::is_constructible_v<Screen, QString>)
                    return std::make_shared<Screen>(mediatorName);
                else
                    return std::make_shared<Screen>();
            },
            .isInstance = [](const Mediator& mediator) { return dynamic_cast<const Screen*>(&mediator) != nullptr; },
        };
    }
};

enum class SwitchScreenType {
    Switch = 1, ///< Replaces the main screen of the view's layer.
    Show = 2,   ///< Adds a floating view.
    Hide = 4,   ///< Removes a floating view.
    EmptyGpu = 8,
    EmptyCpu = 32,
};

/// One screen of a whole-view switch. It stays in the history, from where the back step sends it again.
struct SwitchScreenVO {
    MediatorClass mediatorClass;
    std::any data;
    SwitchScreenType type = SwitchScreenType::Switch;

    // Where a floating view goes: by default on top of its layer.
    Watched<DisplayObject> holder;
    int index = -1;
    int x = 0;
    int y = 0;
    bool newDomain = false;

    // Both are emptied once the screen is registered.
    std::shared_ptr<ScreenBaseMediator> mediator;
    Watched<DisplayObject> view; ///< A ready-made view, used instead of a new one.

    QString mediatorName; ///< Filled in when the view is placed.

    bool isSwitch() const { return type == SwitchScreenType::Switch; }
};

using ScreenEntry = std::shared_ptr<SwitchScreenVO>;

inline ScreenEntry screenEntry(SwitchScreenVO entry) {
    return std::make_shared<SwitchScreenVO>(std::move(entry));
}

/// The entry that makes `Screen` the main screen of its layer.
template <class Screen>
ScreenEntry screenEntry(std::any data = {}) {
    return screenEntry({.mediatorClass = MediatorClass::of<Screen>(), .data = std::move(data)});
}

inline bool holdsSwitch(const ScreenBatch& batch) {
    return std::any_of(batch.begin(), batch.end(), [](const ScreenEntry& entry) { return entry->isSwitch(); });
}

} // namespace tendrel
