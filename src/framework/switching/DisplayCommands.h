#pragma once

#include "platform/messaging/Notifier.h"

#include <QStringList>

#include <functional>

namespace tendrel {

class MovieClip;

struct EnableScreenCommandVO {
    bool enable = false;
    QStringList exceptions; ///< The screens to leave as they are, by name.
};

/// Lets the screens of the GPU layer take touches, or not.
class EnableGpuScreensCommand final : public Command {
public:
    void execute(const EnableScreenCommandVO& request);
};

/// Plays the loading animation during a switch, if a loaded library brings one.
class ShowStartupLoadingCommand final : public Command {
public:
    using AnimationClass = std::function<std::unique_ptr<MovieClip>()>;
    static constexpr auto ANIMATION_CLASS = "com.ui.startupLoading";

    void execute();
};

/// Takes that animation off.
class HideStartupLoadingCommand final : public Command {
public:
    void execute();
};

} // namespace tendrel
