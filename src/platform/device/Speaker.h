#pragma once

#include "platform/device/Pcm.h"

#include <memory>

namespace tendrel {

struct PlayOptions {
    /// Where each pass begins.
    Duration startTime{};
    /// The number of passes; 0 plays once, like 1.
    int loops = 0;
    double volume = 1;

    int passes() const { return std::max(loops, 1); }
};

/// Audio on its way out of a speaker. Let go of without `stop`, it rings out.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
};

/// Where sound goes. It keeps no time: `SoundChannel` does, on the runtime's clock.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// `source` names the file that the audio came from, if any. Null when nothing can be heard.
    virtual std::shared_ptr<Voice> play(const QString& source, const Pcm& audio, const PlayOptions& options) = 0;

    /// The device's own output, unless another speaker was put in its place.
    static Speaker& current();

protected:
    /// Null gives the device's output its place back.
    static void setCurrent(Speaker* speaker);
};

} // namespace tendrel
