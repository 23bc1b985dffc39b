#pragma once

#include "platform/messaging/Mediator.h"
#include "platform/runtime/StateMachine.h"
#include "platform/runtime/Subscription.h"

namespace tendrel {

/// The background music. Every screen of this app asks for silence.
class BGMusicManagerMediator final : public Mediator {
public:
    static constexpr auto NAME = "BGMusicManagerMediator";
    static constexpr auto MUTE = "mute";
    static constexpr auto RANDOM_TRACKS = "bg1";
    static constexpr auto HOLIDAY = "holidayBG";

    /// The gate of the music and of every effect.
    static inline bool canPlay = true;

    BGMusicManagerMediator();

    /// Enters one of the states above, unless the user has switched sounds off.
    void enterState(const QString& state);

private:
    void onRegister() override;
    void onRemove() override;

    void scheduleSwitch();
    void switchMusic();
    void silence();
    void readSoundSetting();

    StateMachine machine_;
    bool mustReadSetting_ = true;
    Subscription scheduledSwitch_;
};

} // namespace tendrel
