/*
 * Decides whether a request for screens may start. It splits the request into views to hide and
 * screens to show, turns it down while another batch or main switch is under way, and otherwise
 * hands the screens to PrepareViewProxy. A batch with a main screen locks the input and raises
 * Global::isSwitching before its preparation starts; floating views alone do neither.
 */
#include "framework/switching/SwitchScreenCommand.h"

#include "framework/assets/AssetTool.h"
#include "framework/switching/Placeholders.h"
#include "framework/switching/PrepareViewProxy.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/Trace.h"

namespace tendrel {
namespace {

struct SortedRequest {
    ScreenBatch show; ///< The main screens in reverse order, then the floating views in order.
    ScreenBatch hide;
};

/// Gives an entry that only names its class the class itself.
void resolveMediatorClass(SwitchScreenVO& entry) {
    // An entry that the back step sends again already has its class, so it needs no lookup.
    if (entry.mediatorClass.create)
        return;
    const std::any found = ModuleUtils::getModuleClass(entry.mediatorClass.name);
    const auto* mediatorClass = std::any_cast<MediatorClass>(&found);
    if (!mediatorClass)
        throw Error("No loaded library defines the screen " + entry.mediatorClass.name);
    entry.mediatorClass = *mediatorClass;
}

SortedRequest sort(const ScreenBatch& request) {
    SortedRequest sorted;
    for (const ScreenEntry& entry : request) {
        if (entry->type == SwitchScreenType::Hide) {
            sorted.hide.push_back(entry);
        } else {
            resolveMediatorClass(*entry);
            // A request of S1, F1, S2, F2, with S for main screens and F for floating views,
            // becomes S2, S1, F1, F2. Main screens have to come first, because placing one empties
            // its layer's records, including those of floating views.
            sorted.show.insert(entry->isSwitch() ? sorted.show.begin() : sorted.show.end(), entry);
        }
    }
    return sorted;
}

// A layer may be blanked twice in a row, so isAlreadyShown lets these two through.
bool isPlaceholder(const Mediator& screen) {
    return dynamic_cast<const CleanGpuMediator*>(&screen) || dynamic_cast<const CleanCpuMediator*>(&screen);
}

} // namespace

void SwitchScreenCommand::execute(const ScreenBatch& request, const QString& type) {
    trace("switch " + type, "SwitchScreenCommand");
    auto& batch = *facade().retrieveProxy<PrepareViewProxy>();
    if (!batch.views().empty())
        return;

    const auto [show, hide] = sort(request);
    // PrepareViewProxy empties its batch before the screens are placed, so the flag covers the
    // rest of a main switch, until initScreen. As this comes before the hiding, a switch refused
    // here hides nothing.
    if (holdsSwitch(show) && Global::isSwitching) {
        sendNotification(CoreConst::SHOW_BUSY);
        return;
    }
    if (!hide.empty())
        sendNotification(WorldConst::HIDE_SCREEN, hide);
    if (show.empty())
        return;
    // This comes after the hiding, so one request can remove a floating view and show its class
    // anew.
    if (std::any_of(show.begin(), show.end(), [this](const ScreenEntry& entry) { return isAlreadyShown(entry); })) {
        sendNotification(CoreConst::SHOW_BUSY);
        return;
    }

    if (holdsSwitch(show)) {
        sendNotification(WorldConst::SET_MODAL, true);
        Global::isSwitching = true;
    }
    batch.setViews(show, type);
    batch.doPrepare();
}

bool SwitchScreenCommand::isAlreadyShown(const ScreenEntry& entry) const {
    SwitchScreenProxy& layers = switchScreenProxy();
    const QStringList names = layers.state(Layer::Gpu).mediators + layers.state(Layer::Cpu).mediators;
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        const Mediator* shown = facade().retrieveMediator(name);
        // The class decides, not the name, and a shown screen of a derived class counts as well.
        return shown && !isPlaceholder(*shown) && entry->mediatorClass.isInstance(*shown);
    });
}

} // namespace tendrel
