#pragma once

#include "components/sound/SoundRecords.h"
#include "platform/messaging/Mediator.h"

#include <map>

namespace tendrel {

/// Loads and plays the interface's sound effects. Of requests in quick succession only the last one sounds.
class SoundeffectsMediator final : public Mediator {
public:
    static constexpr auto NAME = "SoundeffectsMediator";
    SoundeffectsMediator();

private:
    void load(const LoadSoundEffectVO& effect);
    void playSoon(const PlaySoundEffectVO& effect);
    void play(const PlaySoundEffectVO& effect);
    void remove(const QString& type);

    std::map<QString, QUrl> dic_;
    Subscription pending_;
};

} // namespace tendrel
