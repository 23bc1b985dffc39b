#pragma once

#include "platform/device/Speaker.h"

namespace tendrel {

/// The one function of the sound module, which is loaded with the first sound: the system's audio libraries would
/// otherwise slow every launch. `voice` stays null when there is no device. `afterDrain` is to make a call once the
/// system has had time to play what it has read.
extern "C" void tendrelPlaySound(const Pcm& audio, const PlayOptions& options,
                                 const std::function<void(Callback)>& afterDrain, std::shared_ptr<Voice>& voice);

} // namespace tendrel
