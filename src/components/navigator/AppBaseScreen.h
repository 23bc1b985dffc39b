#pragma once

#include "components/navigator/LatticeSwitcher.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/messaging/Mediator.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// An in-desktop screen, which is also a mediator of the "core" core. It is made anew for every switch: constructed and
/// registered, prepared, shown and initialised, and disposed when the next one is shown.
class AppBaseScreen : public Screen, public Mediator {
public:
    /// An override that fetches something calls `reportReady` once. Any switch asked for meanwhile gives the screen up.
    virtual void prepare(const std::any& /*data*/) { reportReady(prepareVo); }
    /// The desktop's navigator; null when there is no desktop.
    ScreenNavigator* owner() const;

    /// The request that created the screen.
    SwitchVO screenVO;
    /// The switch's data and the body of the ready report. Both are set before `initialize`.
    std::any data;
    std::any prepareVo;

protected:
    using Mediator::Mediator;

    /// The switch's data, or an empty `Data` when the opener handed in none.
    template <class Data>
    Data dataAs() const {
        const auto* given = std::any_cast<Data>(&data);
        return given ? *given : Data{};
    }

    /// Only from the screen that the navigator awaits.
    void reportReady(std::any prepared = {}) const;
    void switchTo(const ScreenClass& screen, std::any switchData = {}) const;
    /// What the screen's back button does, as the back key does: one press gives up the screen that waits to be
    /// shown, if there is one, and only otherwise goes `back`.
    void stepBack(const Callback& back) const;
    /// An override calls this too.
    void onDispose() override;
};

} // namespace tendrel
