#pragma once

#include "components/sound/SoundRecords.h"
#include "platform/device/Sound.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// The bytes of a sound bank that hold a slice.
struct BankRange {
    qint64 offset = 0;
    qint64 size = 0;
};

/// Whole frames: the start is rounded down and the length up, each by itself.
BankRange bankRange(Duration position, Duration duration);

/// Plays word sounds. It reads only the frames of a slice, and keeps the last slice decoded.
class SoundProxy final : public Proxy {
public:
    static constexpr auto NAME = "SoundProxy";
    SoundProxy() : Proxy(NAME) {}

    /// Of requests in quick succession only the last one sounds.
    void play(const SoundVO& request);
    void stop();

private:
    void onRemove() override { stop(); }

    void playNow(const SoundVO& request);
    bool holds(const SoundVO& request) const;
    void load(const SoundVO& request);
    void start(const SoundVO& request);
    void toast(const QString& text) const;

    Subscription pending_;
    SoundVO slice_;
    std::optional<Sound> sound_;
    std::unique_ptr<SoundChannel> channel_;
};

} // namespace tendrel
