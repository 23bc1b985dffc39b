#pragma once

#include "framework/switching/Layer.h"
#include "framework/switching/SwitchScreenVO.h"
#include "platform/display/Owned.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// How a screen's view is made, and on which layer it belongs.
struct ViewClass {
    Layer layer = Layer::Gpu;
    std::unique_ptr<DisplayObject> (*create)() = nullptr;

    template <class View = Sprite>
    static ViewClass on(Layer layer) {
        return {layer, []() -> std::unique_ptr<DisplayObject> { return std::make_unique<View>(); }};
    }
};

/// A whole-view screen. It fetches its data in `prepare`, before it is registered, and builds itself into `view()` in
/// `onRegister`. Its name is also the one under which the asset configuration lists its libraries.
class ScreenBaseMediator : public Mediator {
public:
    /// An override calls `reportReady` once it has its data. Its interests are served meanwhile. A queued request that
    /// it waits for has to be `essential`, or the queue may drop it and the switch would never end.
    virtual void prepare(const ScreenEntry& entry) { reportReady(entry); }
    virtual ViewClass viewClass() const;
    virtual void activate() {}
    virtual void deactivate() {}

    /// Null until the view is placed, and after it has been disposed.
    DisplayObject* viewComponent() const { return view_; }
    void setViewComponent(DisplayObject& view) { view_ = &view; }
    /// The view that was set, or else a new one of `viewClass`.
    DisplayObject& obtainView();

    bool runEnterFrames() const { return frameClock_.isActive(); }
    /// Has `advanceTime` called on every frame.
    void setRunEnterFrames(bool run);

    /// When set, the back key calls it instead of stepping back.
    Callback backHandle;

protected:
    using Mediator::Mediator;

    DisplayObject& view() const { return *view_; }
    void reportReady(const ScreenEntry& entry) const;
    virtual void advanceTime(double /*seconds*/) {}
    void onRemove() override { setRunEnterFrames(false); }

private:
    Watched<DisplayObject> view_;
    Owned<DisplayObject> createdView_;
    Subscription frameClock_;
};

} // namespace tendrel
