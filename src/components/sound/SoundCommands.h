#pragma once

#include "components/sound/SoundRecords.h"
#include "platform/messaging/Notifier.h"

namespace tendrel {

/// Plays a word from the packaged bank when the setting "localMp3" says so, and otherwise passes the request on.
class SoundPlayCommand final : public Command {
public:
    static constexpr Topic<WordSoundVO> PLAY_ELSEWHERE{"WordSoundMediatorplay"};

    void execute(const SoundVO& request);
};

/// Stops the word that is sounding, whoever plays it.
class SoundStopCommand final : public Command {
public:
    static constexpr Topic<> STOP_ELSEWHERE{"WordSoundMediatorstop"};

    void execute();
};

} // namespace tendrel
