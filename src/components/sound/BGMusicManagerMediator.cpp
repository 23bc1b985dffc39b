/*
 * Runs the background music as a state machine, in which entering a state swaps the sounds in the
 * registry shared with the effects. Music starts through `enterState`, which the user's sound
 * setting gates. Activation and completed screen switches only schedule a check that may mute,
 * while deactivation mutes at once and drops that check.
 */
#include "components/sound/BGMusicManagerMediator.h"

#include "components/sound/SoundManager.h"
#include "framework/settings/ConfigProxy.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/messaging/Facade.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "shared/names/CoreConst.h"
#include "shared/names/WorldConst.h"
#include "shared/util/MyUtils.h"

#include <array>

namespace tendrel {
namespace {

constexpr int SWITCH_DELAY_FRAMES = 12;
constexpr auto SOUND_SETTING = "setSoundEffects";
constexpr std::array TRACKS{"music_mainTheme.mp3", "music_minigame_love.mp3", "music_minigame_tiptoe.mp3",
                            "music_minigame_waltz.mp3"};

/// A state's music is in the registry under the state's name.
void playMusic(const QString& from, const QString& to, const QString& file, int loops = 0) {
    // `loadSound` keeps a type that is already loaded, so `to` must be removed first. When "bg1"
    // follows itself, the new file would otherwise be ignored and the old track would play again.
    SoundAs().removeSound(from);
    SoundAs().removeSound(to);
    SoundAs().loadSound(MyUtils::getSoundPath(file), to);
    SoundAs().play(to, {.loops = loops});
}

void playRandomTracks(const QString& from, const QString& to) {
    playMusic(from, to, TRACKS.at(chance().bounded(int(TRACKS.size()))));
    // Set after `playMusic`, since a type that is not loaded takes no callback. Each track's end
    // draws the next, possibly the same one; a track that fails to start never completes, which
    // ends the chain.
    SoundAs().soundCompleted(to, [to] { playRandomTracks(to, to); });
}

void playHolidayMusic(const QString& from, const QString& to) {
    playMusic(from, to, "christmas.mp3", 10);
}

} // namespace

BGMusicManagerMediator::BGMusicManagerMediator() : Mediator(NAME) {
    on(CoreConst::CHECK_OVUSERVICE_ROOT, [this] { mustReadSetting_ = true; });
    on(CoreConst::MUTE_EFFECT_SOUND, [this] { mustReadSetting_ = true; });
    on(CoreConst::ACTIVATE, &BGMusicManagerMediator::scheduleSwitch);
    on(CoreConst::DEACTIVATE, &BGMusicManagerMediator::silence);
    on(WorldConst::SET_BG_MUSIC_VOLUME, [](double volume) { SoundAs().setVolume(volume); });
    on(WorldConst::SWITCH_SCREEN_COMPLETE, &BGMusicManagerMediator::scheduleSwitch);
}

void BGMusicManagerMediator::enterState(const QString& state) {
    if (std::exchange(mustReadSetting_, false))
        readSoundSetting();
    if (canPlay)
        machine_.changeState(state);
}

void BGMusicManagerMediator::onRegister() {
    machine_.addState(RANDOM_TRACKS, playRandomTracks);
    // Drops loaded effects along with the music; they must be loaded again before they can play.
    machine_.addState(MUTE, [](const QString&, const QString&) { SoundAs().removeAll(); });
    machine_.addState(HOLIDAY, playHolidayMusic);
    machine_.changeState(MUTE);
}

void BGMusicManagerMediator::onRemove() {
    SoundAs().removeAll();
}

void BGMusicManagerMediator::scheduleSwitch() {
    // Each new event restarts the count, so a burst of them leads to one check, 12 frames after
    // the last.
    scheduledSwitch_.cancel();
    scheduledSwitch_ = runtime().afterFrames(*this, SWITCH_DELAY_FRAMES, [this] { switchMusic(); });
}

void BGMusicManagerMediator::switchMusic() {
    const auto* screens = facade().retrieveProxy<SwitchScreenProxy>();
    if (screens && screens->currentGpuScreen())
        machine_.changeState(MUTE);
}

void BGMusicManagerMediator::silence() {
    scheduledSwitch_.cancel();
    machine_.changeState(MUTE);
}

void BGMusicManagerMediator::readSoundSetting() {
    IConfigProxy& settings = *facade().retrieveProxy<IConfigProxy>();
    const QString value = settings.getValueInUser(SOUND_SETTING);
    // Anything but "false" counts as on and is stored as "true": "1" would be rewritten, while
    // "false" is left alone.
    canPlay = value != "false";
    if (canPlay && value != "true")
        settings.updateValueInUser(SOUND_SETTING, "true");
}

} // namespace tendrel
