/*
 * Keeps sounds by type name, each with at most one channel, and calls an entry's callback when its
 * play ends. Load a type before playing it or setting its callback.
 */
#include "components/sound/SoundManager.h"

namespace tendrel {

void SoundPlay::play(PlayOptions options) {
    // The old channel goes first, so a failed start leaves silence.
    soundChannel_.reset();
    soundChannel_ = sound_.play(options);
    if (soundChannel_)
        soundChannel_->completed.connect(*this, [this] { finish(); });
}

void SoundPlay::setVolume(double volume) {
    if (soundChannel_)
        soundChannel_->setVolume(volume);
}

void SoundPlay::finish() {
    soundChannel_.reset();
    // A copy, since the callback may remove this entry.
    if (const Callback callback = onComplete)
        callback();
}

void SoundManager::play(const QString& type, PlayOptions options) {
    if (hasSound(type))
        dic_.at(type).play(options);
}

void SoundManager::soundCompleted(const QString& type, Callback fun) {
    if (hasSound(type))
        dic_.at(type).onComplete = std::move(fun);
}

void SoundManager::setVolume(double volume) {
    // A negative volume changes neither the channels nor the stored value.
    if (volume < 0)
        return;
    for (auto& [type, entry] : dic_)
        entry.setVolume(volume);
    volume_ = volume;
}

SoundManager& SoundAs() {
    static SoundManager manager;
    return manager;
}

} // namespace tendrel
