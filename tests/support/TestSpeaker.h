#pragma once

#include "platform/device/Speaker.h"

#include <QStringList>

namespace tendrel {

/// Takes the place of the device's sound output while it exists, and remembers what was played.
class TestSpeaker final : public Speaker {
public:
    struct Played final : Voice {
        /// The file's name without its folder; empty for a sound made from bytes.
        QString file;
        Pcm audio;
        /// With the volume that was set last.
        PlayOptions options;
        /// Cut off before its end.
        bool stopped = false;

        void setVolume(double volume) override { options.volume = volume; }
        void stop() override { stopped = true; }
    };

    TestSpeaker() { setCurrent(this); }
    ~TestSpeaker() override { setCurrent(nullptr); }

    /// The names of the files played so far, oldest first.
    QStringList files() const;
    const Played& played(size_t index) const { return *played_.at(index); }
    const Played& last() const { return played(played_.size() - 1); }

    std::shared_ptr<Voice> play(const QString& source, const Pcm& audio, const PlayOptions& options) override;

private:
    std::vector<std::shared_ptr<Played>> played_;
};

} // namespace tendrel
