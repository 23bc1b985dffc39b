#pragma once

#include "platform/controls/ProgressBar.h"
#include "platform/display/Owned.h"
#include "platform/messaging/Mediator.h"

namespace tendrel {

class TendrelLabel;

/// How much of the update has arrived, as a bar and a percentage.
class LoadingBar final : public Sprite {
public:
    LoadingBar();

    /// From 0 to 1.
    void upVal(double value);

private:
    ProgressBar& bar_;
    TendrelLabel& label_;
};

/// Shows the update's progress, and keeps all touches from the app meanwhile.
class LoadingBarMediator final : public Mediator {
public:
    static constexpr auto NAME = "LoadingBarMediator";
    LoadingBarMediator();

private:
    void showProgress(double fraction);
    void hide();

    Owned<LoadingBar> bar_;
};

} // namespace tendrel
