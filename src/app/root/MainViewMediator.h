#pragma once

#include "app/root/InputLock.h"
#include "framework/switching/AppLayoutUtils.h"
#include "framework/switching/PopUpCommandVO.h"
#include "framework/switching/PushViewVO.h"
#include "framework/switching/SwitchScreenVO.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/ModuleConst.h"

namespace tendrel {

/// What the start-up hands to the root view, for the moment when the GPU layer is ready.
struct WorldSetup {
    /// Gives CONFIG_WORLD_MODEL its command.
    Callback mapConfigCommand;
    MediatorClass indexScreen;
};

/// The root view: it builds and scales the layers, opens the first screen, and keeps the input lock, the back key and
/// the pop-up screens.
class MainViewMediator final : public Mediator, public IMainView, public IPreloadMediator {
public:
    static constexpr auto NAME = ModuleConst::MAIN_VIEW;
    MainViewMediator(Sprite& root, WorldSetup setup);

    Sprite& gpuLayer() const override { return *gpuLayer_; }
    Sprite& cpuLayer() const override { return *cpuLayer_; }
    Sprite& uiLayer() const override { return *uiLayer_; }
    Sprite& gpuPopUpLayer() const override { return *gpuPopUpLayer_; }

    void prepare(const PushViewVO& record) override { sendNotification(PREPARE_READY, record); }

    /// A button that acts as the back key, shown between SHOW_BACK and HIDE_BACK. This app sets none.
    void setBackButton(std::unique_ptr<DisplayObject> button);

private:
    void onRegister() override;

    void requestContext();
    void startGpuLayer();
    void buildWorld();
    void layOut();
    void showIndex();

    void setModal(bool held, const QString& type);
    void setScreensTouchable(bool touchable);
    void handleKey(KeyEvent& key);
    void stepBack();
    void showBackButton(bool shown);

    void showPopUp(const PopUpCommandVO& request);
    void removePopUp(const std::shared_ptr<ScreenBaseMediator>& screen);
    void removeAllPopUps();

    Sprite& root_;
    WorldSetup setup_;
    Watched<Sprite> gpuLayer_;
    Watched<Sprite> uiLayer_;
    Watched<Sprite> gpuPopUpLayer_;
    Watched<Sprite> cpuLayer_;
    Watched<Sprite> popUpLayer_;

    Scope awaitingContext_;
    Subscription contextRetry_;
    InputLock lock_;
    QStringList popUps_;
    Owned<DisplayObject> backButton_;
    bool wantsBackButton_ = false;
};

} // namespace tendrel
