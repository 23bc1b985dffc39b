/*
 * Answers calls by name and plays one decoded AMR file at a time through a `SoundChannel`.
 * Outcomes go out as `status` events, posted so that they come after the call has returned. A
 * pause drops the channel but keeps the samples and the place, from which a later play of the same
 * path resumes.
 */
#include "platform/device/AmrContext.h"

#include "platform/io/Files.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {

QVariant AmrContext::call(const QString& name, const QVariantList& arguments) {
    if (name == "getDuration")
        return int(duration_.count());
    if (name == "getCurrentPosition")
        return int(position().count());

    if (name == "PlayAMR")
        play(arguments.value(0).toString());
    else if (name == "PauseAMR")
        pause();
    else if (name == "StopAMR")
        stop();
    else if (name == "RecordAMR")
        report("PLAYAMR_ERROR", "Recording needs a phone");
    else if (name != "stopRecordAMR")
        throw Error("The AMR extension has no call " + name);
    return {};
}

void AmrContext::play(const QString& path) {
    if (pausedAt_ && path == path_) {
        start(*std::exchange(pausedAt_, std::nullopt));
        report("PLAYAMR_SEARCH_END", path_);
        return;
    }
    stop();
    path_ = path;
    audio_ = decodeAmr(readFile(path).value_or(QByteArray()));
    duration_ = audio_ ? audio_->length() : 0ms;
    if (audio_)
        start(0ms);
    else
        report("PLAYAMR_ERROR", path_);
}

void AmrContext::start(Duration time) {
    channel_ = std::make_unique<SoundChannel>(path_, *audio_, PlayOptions{.startTime = time});
    channel_->completed.connect(*this, [this] {
        stop();
        report("PLAYAMR_FINISH", path_);
    });
}

void AmrContext::pause() {
    // The place has to be read before the channel goes. Pausing again with no channel keeps the
    // earlier place.
    if (channel_)
        pausedAt_ = channel_->position();
    channel_.reset();
}

// Leaves `path_` and `duration_` alone, so the finish report can still name the file and
// `getDuration` still answers.
void AmrContext::stop() {
    channel_.reset();
    pausedAt_.reset();
    audio_.reset();
}

Duration AmrContext::position() const {
    return channel_ ? channel_->position() : pausedAt_.value_or(0ms);
}

void AmrContext::report(const QString& code, const QString& level) {
    runtime().post(*this, [this, code, level] { status.emit(code, level); });
}

} // namespace tendrel
