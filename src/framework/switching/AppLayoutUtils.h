#pragma once

#include "framework/switching/Layer.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// The layers of the root view.
class IMainView {
public:
    virtual Sprite& gpuLayer() const = 0;
    virtual Sprite& cpuLayer() const = 0;
    virtual Sprite& uiLayer() const = 0;
    virtual Sprite& gpuPopUpLayer() const = 0;

protected:
    ~IMainView() = default;
};

/// Lets any code reach those layers. The GPU ones exist from the moment when screens can be switched.
class AppLayoutUtils final {
public:
    AppLayoutUtils() = delete;

    static inline IMainView* root = nullptr;

    static Sprite& gpuLayer() { return root->gpuLayer(); }
    static Sprite& cpuLayer() { return root->cpuLayer(); }
    static Sprite& uiLayer() { return root->uiLayer(); }
    static Sprite& gpuPopUpLayer() { return root->gpuPopUpLayer(); }
    static Sprite& screenLayer(Layer layer) { return layer == Layer::Gpu ? gpuLayer() : cpuLayer(); }
};

} // namespace tendrel
