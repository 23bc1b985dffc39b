#pragma once

#include "framework/switching/SwitchScreenVO.h"

// The steps that follow an admitted request, in their order.
namespace tendrel {

/// A screen has its data: on to the next. Only the first report of the screen being prepared counts.
class ScreenPrepareReadyCommand final : public Command {
public:
    void execute(const ScreenEntry& entry);
};

/// A step that needs the GPU. While the context is lost or the app is in the background, it asks again and again.
class GpuStepCommand : public Command {
protected:
    /// True when the step cannot run now; `step` is then sent again a little later.
    bool postponed(const Notification& step);
};

/// Every screen has its data. The old GPU screen goes, so that its textures are free before the new assets load.
class ScreenPrepareDataCompleteCommand final : public GpuStepCommand {
public:
    void execute(const ScreenBatch& batch, const QString& type);

private:
    void removeOldGpuScreen();
};

/// A screen has its assets: on to the next.
class ScreenAssetsLoadedCommand final : public Command {
public:
    void execute();
};

/// Every screen has its assets, and is shown. The type is that of the request, which decides the history.
class ScreenPrepareCompleteCommand final : public GpuStepCommand {
public:
    void execute(const ScreenBatch& batch, const QString& type);
};

/// Ends a switch and lets input back. It is registered for one switch at a time.
class SwitchScreenCompleteCommand final : public Command {
public:
    void execute();
};

} // namespace tendrel
