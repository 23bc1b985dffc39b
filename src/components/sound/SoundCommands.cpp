#include "components/sound/SoundCommands.h"

#include "components/sound/SoundProxy.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/messaging/Facade.h"

namespace tendrel {
namespace {

/// The gateway carries each request into the background core too, so the commands of both cores hear it, in an order
/// that rests on who registered first. Only the app core's command acts: the word then sounds once, and its end is
/// heard in the core that asked for it.
bool actsIn(const Facade& receivingCore) {
    return &receivingCore == &Facade::core();
}

} // namespace

void SoundPlayCommand::execute(const SoundVO& request) {
    if (!actsIn(facade()))
        return;
    if (facade().retrieveProxy<IConfigProxy>()->getValue("localMp3") == "true") {
        facade().retrieveProxy<SoundProxy>()->play(request);
        return;
    }
    const WordSoundVO word{.word = request.data.w,
                           .path = request.data.l,
                           .startTime = request.position,
                           .duration = request.duration,
                           .loop = request.loop,
                           .volume = request.initVolume};
    sendNotification(PLAY_ELSEWHERE, word);
}

void SoundStopCommand::execute() {
    if (!actsIn(facade()))
        return;
    facade().retrieveProxy<SoundProxy>()->stop();
    sendNotification(STOP_ELSEWHERE);
}

} // namespace tendrel
