/*
 * Walks a batch through two passes that share one index: doPrepare creates a screen and has it
 * fetch its data, and doAssetsLoad later loads a screen's libraries. One call handles one screen,
 * so the method has to be called again when that screen is done. The call after the last screen
 * ends the pass with a notice. SwitchScreenCommand admits no other batch until views_ is empty
 * again.
 */
#include "framework/switching/PrepareViewProxy.h"

#include "framework/assets/AssetLibProxy.h"
#include "framework/switching/ScreenBaseMediator.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

/// Listens on behalf of the screen that is being prepared, which is not registered yet.
class ViewPrepareMediator final : public Mediator {
public:
    static constexpr auto NAME = "ViewPrepareMediator";

    explicit ViewPrepareMediator(const std::shared_ptr<Mediator>& screen) : Mediator(NAME) {
        for (const std::string_view name : screen->listNotificationInterests()) {
            // Activation is held back here, as the screen is not registered yet.
            if (name != CoreConst::ACTIVATE.name && name != CoreConst::DEACTIVATE.name)
                onName(name, [screen](const Notification& notification) { screen->handleNotification(notification); });
        }
    }
};

} // namespace

void PrepareViewProxy::setViews(ScreenBatch views, QString type) {
    views_ = std::move(views);
    type_ = std::move(type);
    currentIdx_ = 0;
}

void PrepareViewProxy::doPrepare() {
    stopForwarding();
    // With two screens the calls find the index at 0, 1 and 2; the third sets it back to 0 for
    // doAssetsLoad.
    if (currentIdx_ == views_.size()) {
        currentIdx_ = 0;
        sendNotification(WorldConst::SCREEN_PREPARE_DATA_COMPLETE, views_, type_);
        return;
    }

    const ScreenEntry entry = views_[currentIdx_];
    const auto screen = entry->mediatorClass.create(entry->mediatorName);
    // The index moves on inside this call, so without the trace the same screen would be prepared
    // again.
    trace("do prpare", screen->mediatorName(), static_cast<int>(currentIdx_++));
    facade().registerMediator<ViewPrepareMediator>(screen);
    entry->mediator = screen;
    // This has to be set before prepare, whose default version reports ready at once.
    preparing_ = entry;
    screen->prepare(entry);
}

void PrepareViewProxy::doAssetsLoad() {
    trace("doAssetsLoad", NAME, static_cast<int>(currentIdx_));
    if (views_.empty())
        return;
    if (currentIdx_ == views_.size()) {
        // The batch is emptied before the notice goes out, so its receivers already find views()
        // empty.
        sendNotification(WorldConst::SCREEN_PREPARE_COMPLETE, std::exchange(views_, {}), type_);
        return;
    }

    const ScreenEntry entry = views_[currentIdx_++];
    auto& loader = *facade().retrieveProxy<AssetLibProxy>();
    loader.completeNotice = Notification(WorldConst::SCREEN_ASSETS_LOADED, entry);
    loader.loadLibByViewId(entry->mediator->mediatorName());
}

void PrepareViewProxy::abandonBatch() {
    if (!preparing_)
        return;
    stopForwarding();
    const ScreenBatch batch = std::exchange(views_, {});
    for (const ScreenEntry& entry : batch)
        retire(std::exchange(entry->mediator, nullptr));
    // A batch of floating views alone never took the lock, so it has none to release.
    if (holdsSwitch(batch)) {
        Global::isSwitching = false;
        sendNotification(WorldConst::SET_MODAL, false);
    }
}

void PrepareViewProxy::stopForwarding() {
    preparing_.reset();
    facade().removeMediator(ViewPrepareMediator::NAME);
}

} // namespace tendrel
