#pragma once

#include "platform/device/ExtensionContext.h"
#include "platform/device/Sound.h"

namespace tendrel {

/// The AMR extension where no native one exists: it plays one voice file at a time. Times are in milliseconds.
class AmrContext final : public ExtensionContext {
public:
    static constexpr ExtensionName NAME{"com.ovuOnline", "airAMR"};

    QVariant call(const QString& name, const QVariantList& arguments) override;

private:
    /// Goes on from where it was paused when `path` is the paused file.
    void play(const QString& path);
    void start(Duration time);
    void pause();
    void stop();
    Duration position() const;
    void report(const QString& code, const QString& level);

    QString path_;
    std::optional<Pcm> audio_;
    Duration duration_{};
    std::optional<Duration> pausedAt_;
    std::unique_ptr<SoundChannel> channel_;
};

} // namespace tendrel
