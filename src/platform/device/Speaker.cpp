#include "platform/device/Speaker.h"

#include "platform/device/SoundOutput.h"
#include "platform/io/Modules.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

/// A sink falls idle when it has read the last samples, which the system has yet to play.
constexpr Duration DRAIN_TIME = 2s;

class DeviceSpeaker final : public Speaker, public Owner {
public:
    std::shared_ptr<Voice> play(const QString&, const Pcm& audio, const PlayOptions& options) override {
        std::shared_ptr<Voice> voice;
        const auto afterDrain = [this](Callback call) { runtime().setTimeout(*this, DRAIN_TIME, std::move(call)); };
        if (output_)
            output_(audio, options, afterDrain, voice);
        return voice;
    }

private:
    using Output = decltype(&tendrelPlaySound);

    Output output_ = moduleFunction<Output>("sound-output", "tendrelPlaySound", "There will be no sound");
};

Speaker* substitute = nullptr;

} // namespace

Speaker& Speaker::current() {
    static DeviceSpeaker device;
    return substitute ? *substitute : device;
}

void Speaker::setCurrent(Speaker* speaker) {
    substitute = speaker;
}

} // namespace tendrel
