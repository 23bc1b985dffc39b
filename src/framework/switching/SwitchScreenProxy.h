#pragma once

#include "framework/switching/ScreenBaseMediator.h"
#include "framework/switching/ScreenStack.h"
#include "shared/names/ModuleConst.h"

namespace tendrel {

/// What one layer shows, and what it showed before.
struct LayerState {
    Watched<ScreenBaseMediator> currentScreen;
    ScreenStack stack;
    QStringList mediators; ///< Of every view on the layer, in the order of their placing.
    ScreenBatch floatScreens;
};

/// What the switch in progress does to the history.
enum class HistoryMode { Pop, Push, Replace };

/// The mode of a request of that type: none, "pop" or "replace".
HistoryMode historyMode(const QString& requestType);

/// Keeps the state of the two layers, and puts the screens of a prepared batch on them.
class SwitchScreenProxy final : public Proxy {
public:
    static constexpr auto NAME = ModuleConst::SWITCH_SCREEN_PROXY;
    SwitchScreenProxy() : Proxy(NAME) {}

    LayerState& state(Layer layer) { return layer == Layer::Gpu ? gpu_ : cpu_; }
    ScreenBaseMediator* currentGpuScreen() const { return gpu_.currentScreen; }
    ScreenBaseMediator* currentCpuScreen() const { return cpu_.currentScreen; }
    ScreenStack& gpuStack() { return gpu_.stack; }
    ScreenStack& cpuStack() { return cpu_.stack; }
    void setPushStackType(HistoryMode mode) { pushStackType_ = mode; }

    /// Places the views and records the change in the history.
    void switchViews(const ScreenBatch& entries);
    /// Registers the screens and reports the batch as done.
    void initScreen(const ScreenBatch& entries);
    /// Removes the screens of a layer; the GPU layer also loses whatever else was put on it.
    void emptyLayer(Layer layer);

private:
    void replaceScreen(Layer layer, const ScreenEntry& entry);
    void addFloatingView(Layer layer, const ScreenEntry& entry);

    LayerState gpu_;
    LayerState cpu_;
    HistoryMode pushStackType_ = HistoryMode::Push;
};

/// The proxy of the "core" core, which exists once the GPU layer is ready.
SwitchScreenProxy& switchScreenProxy();

namespace MyUtils {

/// The name of the GPU layer's screen, without its package; empty if there is none.
QString getScreen();

} // namespace MyUtils
} // namespace tendrel
