#pragma once

#include "platform/device/Sound.h"

#include <map>

namespace tendrel {

/// A loaded sound and the one channel that plays it.
class SoundPlay final : public Owner {
public:
    explicit SoundPlay(const QUrl& url) : sound_(url) {}

    /// Called at the end of each play; it may remove the entry.
    Callback onComplete;

    /// Stops the play before. A sound that does not load stays silent.
    void play(PlayOptions options);
    void setVolume(double volume);

private:
    void finish();

    Sound sound_;
    std::unique_ptr<SoundChannel> soundChannel_;
};

/// The effects and the music, by type name. A type that is not loaded is ignored.
class SoundManager final {
public:
    /// A type that is loaded keeps its sound, whatever the URL.
    void loadSound(const QUrl& url, const QString& type) { dic_.try_emplace(type, url); }
    bool hasSound(const QString& type) const { return dic_.contains(type); }
    void removeSound(const QString& type) { dic_.erase(type); }
    void removeAll() { dic_.clear(); }

    void play(const QString& type, PlayOptions options = {});
    void soundCompleted(const QString& type, Callback fun);

    double volume() const { return volume_; }
    /// Affects what is playing now; a later play has the volume of its own request.
    void setVolume(double volume);

private:
    std::map<QString, SoundPlay> dic_;
    double volume_ = 0;
};

/// The one registry that effects and music share.
SoundManager& SoundAs();

} // namespace tendrel
