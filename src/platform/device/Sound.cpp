/*
 * Times the playing of decoded audio on the runtime's clock, whether or not there is a voice to
 * hear. The constructor starts the voice and one timer for all passes, `position` is reckoned from
 * the elapsed time, and the timer's `finish` raises `completed`.
 */
#include "platform/device/Sound.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

double audible(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

PlayOptions heldTo(const Pcm& audio, PlayOptions options) {
    options.startTime = std::clamp(options.startTime, 0ms, audio.length());
    options.volume = audible(options.volume);
    return options;
}

} // namespace

SoundChannel::SoundChannel(const QString& source, const Pcm& audio, PlayOptions options)
    : options_(heldTo(audio, options)), passLength_(audio.length() - options_.startTime),
      voice_(Speaker::current().play(source, audio, options_)), startedAt_(runtime().elapsed()) {
    runtime().setTimeout(*this, passLength_ * options_.passes(), [this] { finish(); });
}

SoundChannel::~SoundChannel() {
    if (voice_)
        voice_->stop();
}

void SoundChannel::setVolume(double volume) {
    if (voice_)
        voice_->setVolume(audible(volume));
}

Duration SoundChannel::position() const {
    const Duration played = runtime().elapsed() - startedAt_;
    // With 3 s of audio played twice from 1 s, a pass lasts 2 s, so 3 s after the start the place
    // is 2 s. The comparison also keeps a pass of no length away from the division.
    return options_.startTime + (played < passLength_ * options_.passes() ? played % passLength_ : passLength_);
}

void SoundChannel::finish() {
    // Let go of without a stop, so that the destructor cannot cut off the tail.
    voice_.reset();
    completed.emit();
}

std::unique_ptr<SoundChannel> Sound::play(PlayOptions options) {
    if (!audio_)
        audio_ = decodeMp3(path_.isEmpty() ? std::exchange(mp3_, {}) : readFile(path_).value_or(QByteArray()));
    return audio_ ? std::make_unique<SoundChannel>(path_, *audio_, options) : nullptr;
}

} // namespace tendrel
