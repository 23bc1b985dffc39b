/*
 * Turns effect notices into calls on SoundAs(). Loading records an effect's file under its name as
 * well, so that playing can load it again once the registry has been emptied. A request to play
 * waits a few frames and replaces one still waiting.
 */
#include "components/sound/SoundeffectsMediator.h"

#include "components/sound/BGMusicManagerMediator.h"
#include "components/sound/SoundManager.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"

namespace tendrel {
namespace {

constexpr int DEFERRAL_FRAMES = 3;

} // namespace

SoundeffectsMediator::SoundeffectsMediator() : Mediator(NAME) {
    on(CoreConst::LOAD_EFFECT_SOUND, &SoundeffectsMediator::load);
    on(CoreConst::PLAY_EFFECT_SOUND, &SoundeffectsMediator::playSoon);
    on(CoreConst::REMOVE_EFFECT_SOUND, &SoundeffectsMediator::remove);
    on(CoreConst::MUTE_EFFECT_SOUND, [](bool mute) { SoundAs().setVolume(mute ? 0 : 1); });
}

void SoundeffectsMediator::load(const LoadSoundEffectVO& effect) {
    dic_[effect.type] = effect.url;
    SoundAs().loadSound(effect.url, effect.type);
}

void SoundeffectsMediator::playSoon(const PlaySoundEffectVO& effect) {
    pending_.cancel();
    // The effect is captured by value, because the closure runs frames later, when the referenced
    // request may be gone.
    pending_ = runtime().afterFrames(*this, DEFERRAL_FRAMES, [this, effect] { play(effect); });
}

// canPlay is read when the wait ends, so switching it off within the three frames still silences
// the effect.
void SoundeffectsMediator::play(const PlaySoundEffectVO& effect) {
    if (!BGMusicManagerMediator::canPlay)
        return;
    // Muting the music empties the whole registry.
    if (dic_.contains(effect.type))
        SoundAs().loadSound(dic_.at(effect.type), effect.type);
    SoundAs().play(effect.type, {.volume = effect.volume});
}

void SoundeffectsMediator::remove(const QString& type) {
    dic_.erase(type);
    SoundAs().removeSound(type);
}

} // namespace tendrel
