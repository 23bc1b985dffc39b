/*
 * Builds the app's layers in stages and keeps what lies on them in step with notifications.
 * Registration adds the CPU layer and asks for a rendering context; once there is one, the pop-up
 * and GPU layers follow, then the world model is configured and the index screen opened. Handlers
 * are mapped in the constructor, long before the later layers exist, so several of them check for
 * a null layer. Touches and the back key both go by the input lock, and the list of pop-up names
 * decides which pop-ups may be added or removed.
 */
#include "app/root/MainViewMediator.h"

#include "app/state/MyTools.h"
#include "framework/assets/AssetLibProxy.h"
#include "framework/switching/Placeholders.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/display/Stage.h"
#include "platform/display/Tap.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"

namespace tendrel {
namespace {

constexpr Duration CONTEXT_RETRY_DELAY = 300ms;

} // namespace

MainViewMediator::MainViewMediator(Sprite& root, WorldSetup setup)
    : Mediator(NAME), root_(root), setup_(std::move(setup)) {
    on(WorldConst::POPUP_SCREEN, &MainViewMediator::showPopUp);
    on(WorldConst::REMOVE_POPUP_SCREEN, &MainViewMediator::removePopUp);
    on(WorldConst::HIDE_BACK, [this] { showBackButton(false); });
    on(WorldConst::SHOW_BACK, [this] { showBackButton(true); });
    on(WorldConst::SHOW_INDEX, &MainViewMediator::showIndex);
    on(WorldConst::SET_MODAL, &MainViewMediator::setModal);
    on(WorldConst::CLEANUP_POPUP, &MainViewMediator::removeAllPopUps);
}

void MainViewMediator::setBackButton(std::unique_ptr<DisplayObject> button) {
    backButton_ = std::move(button);
    onTap(*backButton_, TapRule::Inside, [this] { stepBack(); });
    // SHOW_BACK may have come before there was a button, so the remembered wish is applied now.
    showBackButton(wantsBackButton_);
}

void MainViewMediator::onRegister() {
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "初始化cpu渲染层");
    AppLayoutUtils::root = this;
    cpuLayer_ = &root_.add<Sprite>();
    requestContext();
    lock_.touchableChanged.connect(*this, [this](bool touchable) { setScreensTouchable(touchable); });
    runtime().keyDown.connect(*this, [this](KeyEvent& key) { handleKey(key); });
}

// Failure leads to another request after the delay, with no limit on the attempts. Both listeners
// belong to one scope, which is cleared when a context arrives.
void MainViewMediator::requestContext() {
    stage().contextCreated.connect(awaitingContext_, [this] { startGpuLayer(); });
    stage().contextFailed.connect(awaitingContext_, [this] {
        contextRetry_.cancel();
        contextRetry_ = runtime().delayedCall(awaitingContext_, CONTEXT_RETRY_DELAY, [] { stage().requestContext(); });
    });
    stage().requestContext();
}

void MainViewMediator::startGpuLayer() {
    // Without this, a context created again later would build a second set of layers.
    awaitingContext_.clear();
    popUpLayer_ = MyTools::popupLayout = &root_.add<Sprite>();
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "初始化gpu渲染层");
    stage().start();
    buildWorld();
}

void MainViewMediator::buildWorld() {
    Sprite& gpuStage = stage().gpuRoot();
    // The order of adding is the order of stacking: screens, then the UI, then pop-ups in front.
    gpuLayer_ = &gpuStage.add<Sprite>();
    uiLayer_ = &gpuStage.add<Sprite>();
    gpuPopUpLayer_ = &gpuStage.add<Sprite>();
    MyTools::gpuPopupLoayout = &gpuStage.add<Sprite>();
    layOut();
    // Earlier calls could only store the wish, since the UI layer was still missing.
    showBackButton(wantsBackButton_);

    setup_.mapConfigCommand();
    sendNotification(WorldConst::CONFIG_WORLD_MODEL);
    // The command serves for a single run, so a later notification does not configure the world
    // again.
    facade().removeCommand(WorldConst::CONFIG_WORLD_MODEL);
    sendNotification(WorldConst::SHOW_INDEX);
}

// Needs the CPU and pop-up layers to exist. The order of the assignments matters, as each value
// feeds the next: with a standWidth of 480, a screen of 960 by 1600 gives a widthScale of 2, a
// standHeight of 800 and a heightScale of 2.
void MainViewMediator::layOut() {
    MyUtils::checkOS();
    const QSize screen = stage().screenSize();
    MyTools::screenWidth = screen.width();
    MyTools::screenHeight = screen.height();
    Global::widthScale = MyTools::screenWidth / MyTools::standWidth;
    MyTools::standHeight = MyTools::screenHeight / Global::widthScale;
    Global::heightScale = MyTools::screenHeight / MyTools::standHeight;

    // The stage keeps the screen's proportions, so one factor serves both axes.
    cpuLayer_->setScale(Global::widthScale);
    popUpLayer_->setScale(Global::widthScale);
}

void MainViewMediator::showIndex() {
    sendNotification(CoreConst::STARTUP_STEP_BEGIN, "切换首页");
    sendNotification(WorldConst::SWITCH_SCREEN,
                     {screenEntry({.mediatorClass = setup_.indexScreen}), screenEntry<CleanCpuMediator>()});
    WorldConst::stageWidth = stage().screenSize().width();
    WorldConst::stageHeight = stage().screenSize().height();
}

// Any type other than LOCK_TYPE, an empty one included, counts as Data. Holders that share a
// source are let go together by the first release.
void MainViewMediator::setModal(bool held, const QString& type) {
    lock_.set(type == AssetLibProxy::LOCK_TYPE ? InputLock::Source::Assets : InputLock::Source::Data, held);
}

// The pop-up layers are left out, so that a pop-up can still be used while the screens are locked.
void MainViewMediator::setScreensTouchable(bool touchable) {
    for (Sprite* layer : {cpuLayer_.get(), gpuLayer_.get(), uiLayer_.get()})
        if (layer)
            layer->setTouchable(touchable);
}

void MainViewMediator::handleKey(KeyEvent& key) {
    if (!key.isBack())
        return;
    // Set before the lock is looked at, so that the platform's own back action stays off even when
    // the key is ignored here.
    key.defaultPrevented = true;
    if (gpuLayer_ && !lock_.isOn())
        stepBack();
}

// The GPU screen is asked before the CPU screen, and the first one with a handler takes the step
// alone. With no handler, the current screen is popped.
void MainViewMediator::stepBack() {
    if (Global::isSwitching)
        return;
    const SwitchScreenProxy& layers = switchScreenProxy();
    for (const ScreenBaseMediator* screen : {layers.currentGpuScreen(), layers.currentCpuScreen()}) {
        if (screen && screen->backHandle) {
            // A copy, since the handler may replace itself.
            const Callback handle = screen->backHandle;
            handle();
            return;
        }
    }
    // This asks for the sources' flags, not for the lock's state: under a pop-up that is not modal
    // the lock can be off while data is still held, and then no screen is popped.
    if (!lock_.isHeld())
        sendNotification(WorldConst::POP_SCREEN);
}

void MainViewMediator::showBackButton(bool shown) {
    wantsBackButton_ = shown;
    if (!backButton_ || !uiLayer_)
        return;
    if (shown)
        uiLayer_->addChild(*backButton_);
    else
        backButton_->removeFromParent();
}

void MainViewMediator::showPopUp(const PopUpCommandVO& request) {
    ScreenBaseMediator& screen = *request.screenMediator;
    // A second request for an open pop-up changes nothing, not even the lock.
    if (popUps_.contains(screen.mediatorName()))
        return;
    lock_.showPopUp(request.useModal);
    popUps_.append(screen.mediatorName());
    DisplayObject& view = screen.obtainView();
    facade().registerMediator(request.screenMediator);
    (screen.viewClass().layer == Layer::Cpu ? popUpLayer_ : gpuPopUpLayer_)->addChild(view);
}

void MainViewMediator::removePopUp(const std::shared_ptr<ScreenBaseMediator>& screen) {
    if (!popUps_.removeOne(screen->mediatorName()))
        return;
    if (DisplayObject* view = screen->viewComponent())
        view->removeFromParent();
    facade().removeMediator(screen->mediatorName());
    if (popUpLayer_->numChildren() == 0)
        lock_.releasePopUp();
}

void MainViewMediator::removeAllPopUps() {
    for (Sprite* layer : {popUpLayer_.get(), gpuPopUpLayer_.get()})
        if (layer)
            layer->removeChildren();
    // The list is emptied before the mediators go, so a removal asked for meanwhile finds no name
    // and returns early.
    for (const QString& name : std::exchange(popUps_, {}))
        facade().removeMediator(name);
    lock_.releasePopUp();
}

} // namespace tendrel
