#include "components/sound/SoundCommands.h"

#include "components/sound/SoundProxy.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

/// A request reaches the command of both cores, and the other player is to hear of it once.
void passOn(const Facade& receivingCore, const Notification& notification) {
    if (&receivingCore == &Facade::core())
        Facade::core().sendNotification(notification);
}

} // namespace

void SoundPlayCommand::execute(const SoundVO& request) {
    if (Facade::core().retrieveProxy<IConfigProxy>()->getValue("localMp3") == "true") {
        facade().retrieveProxy<SoundProxy>()->play(request);
        return;
    }
    const WordSoundVO word{.word = request.data.w,
                           .path = request.data.l,
                           .startTime = request.position,
                           .duration = request.duration,
                           .loop = request.loop,
                           .volume = request.initVolume};
    passOn(facade(), {PLAY_ELSEWHERE, word});
}

void SoundStopCommand::execute() {
    facade().retrieveProxy<SoundProxy>()->stop();
    passOn(facade(), STOP_ELSEWHERE);
}

} // namespace tendrel
