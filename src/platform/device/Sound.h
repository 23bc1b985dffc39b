#pragma once

#include "platform/device/Speaker.h"
#include "platform/runtime/Signal.h"

#include <QUrl>

namespace tendrel {

/// One playing of a sound; destroying it stops the sound. Where nothing can be heard, it runs its length in silence.
class SoundChannel final : public Owner {
public:
    SoundChannel(const QString& source, const Pcm& audio, PlayOptions options);
    ~SoundChannel() override;

    /// A listener may destroy the channel.
    Signal<> completed;

    void setVolume(double volume);
    /// The place in the sound that is playing.
    Duration position() const;

private:
    void finish();

    PlayOptions options_;
    Duration passLength_;
    std::shared_ptr<Voice> voice_;
    /// Read after the voice has started, since opening the output can take a while.
    Duration startedAt_;
};

/// An MP3 sound. It is read and decoded when it first plays, and replayed from memory.
class Sound {
public:
    /// A local file.
    explicit Sound(const QUrl& url) : path_(url.toLocalFile()) {}
    explicit Sound(QByteArray mp3) : mp3_(std::move(mp3)) {}

    /// Null when the file is missing or holds no audio.
    [[nodiscard]] std::unique_ptr<SoundChannel> play(PlayOptions options = {});
    /// Whether the data turned out to break off after some good frames.
    bool isCutShort() const { return audio_ && audio_->isCutShort; }

private:
    QString path_;
    QByteArray mp3_;
    std::optional<Pcm> audio_;
};

} // namespace tendrel
