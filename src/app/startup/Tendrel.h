#pragma once

#include "platform/display/Sprite.h"
#include "platform/messaging/Mediator.h"

namespace tendrel {

class TextField;

/// The app, and the root of its classic layer. It shows the launch picture and the start-up log, and starts the cores.
class Tendrel final : public Sprite, public Mediator {
public:
    static constexpr auto NAME = "Tendrel";

    /// Lets the launch picture and the first screen's pictures be decoded while the window opens. It needs a runtime.
    static void prepare();
    /// Starts the app on the stage, which owns it. It needs a runtime and a stage, and comes before any use of a core.
    static Tendrel& launch();

    Tendrel();

private:
    void start();
    void showLaunchPicture();
    void onRegister() override;
    void appendToLog(const QString& text);

    Sprite& startupBMP_;
    TextField& starupInfo_;
};

} // namespace tendrel
