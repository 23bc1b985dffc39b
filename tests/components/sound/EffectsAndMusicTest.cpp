#include "components/sound/BGMusicManagerMediator.h"
#include "components/sound/SoundManager.h"
#include "components/sound/SoundeffectsMediator.h"
#include "framework/settings/ConfigProxy.h"
#include "shared/names/WorldConst.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"
#include "support/LaunchedApp.h"
#include "support/TestLink.h"

namespace tendrel {
namespace {

using Music = BGMusicManagerMediator;

struct EffectsAndMusic : Test, TestLink {
    EffectsAndMusic() {
        Global::setUser("default");
        core.registerMediator<SoundeffectsMediator>();
        load("pull", "pull.mp3");
        load("release", "release.mp3");
    }

    void load(const QString& type, const QString& file) {
        core.sendNotification(CoreConst::LOAD_EFFECT_SOUND,
                              {QUrl::fromLocalFile(MyUtils::packagedPath("tendrel/sounds/" + file)), type});
    }

    void play(const QString& type, int framesToWait = 3) {
        core.sendNotification(CoreConst::PLAY_EFFECT_SOUND, {type, 0.5});
        device.advanceFrames(framesToWait);
    }

    const TestSpeaker& speaker = device.speaker;
    IConfigProxy& settings = core.registerProxy<ConfigProxy>();
    Music& music = core.registerMediator<Music>();
};

TEST_F(EffectsAndMusic, OnlyTheLastOfQuickRequestsSounds) {
    play("pull", 2);
    play("release", 2);
    EXPECT_THAT(speaker.files(), IsEmpty());
    device.advanceFrames(1);
    EXPECT_THAT(speaker.files(), ElementsAre("release.mp3"));
}

TEST_F(EffectsAndMusic, AnEffectRestartsOnItsOneChannel) {
    play("pull");
    play("release");
    play("pull");
    EXPECT_TRUE(speaker.played(0).stopped);
    EXPECT_FALSE(speaker.played(1).stopped);
    EXPECT_TRUE(speaker.played(2).audio.samples.isSharedWith(speaker.played(0).audio.samples)) << "decoded again";
}

TEST_F(EffectsAndMusic, MutingReachesOnlyWhatIsPlaying) {
    play("pull");
    core.sendNotification(CoreConst::MUTE_EFFECT_SOUND, true);
    core.sendNotification(WorldConst::SET_BG_MUSIC_VOLUME, -1);
    play("release");
    EXPECT_EQ(speaker.played(0).options.volume, 0);
    EXPECT_EQ(SoundAs().volume(), 0);
    EXPECT_EQ(speaker.played(1).options.volume, 0.5);
}

TEST_F(EffectsAndMusic, ARemovedMissingOrGatedEffectIsSilent) {
    core.sendNotification(CoreConst::REMOVE_EFFECT_SOUND, "pull");
    play("pull");
    load("missing", "missing.mp3");
    play("missing");
    Music::canPlay = false;
    play("release");
    EXPECT_THAT(speaker.files(), IsEmpty());
}

TEST_F(EffectsAndMusic, ANewUrlIsUsedOnlyAfterTheRegistryLostTheEffect) {
    load("pull", "newMessagetoast.mp3");
    core.sendNotification(CoreConst::DEACTIVATE);
    play("pull");
    SoundAs().removeAll();
    play("pull");
    EXPECT_THAT(speaker.files(), ElementsAre("pull.mp3", "newMessagetoast.mp3"));
}

TEST_F(EffectsAndMusic, RandomTracksFollowEachOtherUntilTheAppLeaves) {
    music.enterState(Music::RANDOM_TRACKS);
    for (int track = 0; track < 2; ++track)
        device.advance(speaker.last().audio.length());
    core.sendNotification(CoreConst::DEACTIVATE);
    device.advance(1min);

    EXPECT_THAT(speaker.files(), AllOf(SizeIs(3), Each(HasText("music_"))));
    EXPECT_TRUE(speaker.last().stopped);
    EXPECT_EQ(settings.getValueInUser("setSoundEffects"), "true");
}

TEST_F(EffectsAndMusic, HolidayMusicTakesOverFromTheTracks) {
    music.enterState(Music::RANDOM_TRACKS);
    music.enterState(Music::HOLIDAY);
    music.enterState(Music::HOLIDAY);
    EXPECT_THAT(speaker.files(), ElementsAre(HasText("music_"), "christmas.mp3"));
    EXPECT_TRUE(speaker.played(0).stopped);
    EXPECT_EQ(speaker.last().options.loops, 10);
}

TEST_F(EffectsAndMusic, TheSoundSettingIsReadAgainOnlyWhenMarked) {
    settings.updateValueInUser("setSoundEffects", "false");
    music.enterState(Music::HOLIDAY);
    settings.updateValueInUser("setSoundEffects", "true");
    music.enterState(Music::HOLIDAY);
    EXPECT_THAT(speaker.files(), IsEmpty());

    core.sendNotification(CoreConst::CHECK_OVUSERVICE_ROOT);
    music.enterState(Music::HOLIDAY);
    EXPECT_THAT(speaker.files(), ElementsAre("christmas.mp3"));
}

using MusicOnAScreen = LaunchedApp;

TEST_F(MusicOnAScreen, FallsSilentTwelveFramesAfterTheAppReturns) {
    core.retrieveMediator<Music>()->enterState(Music::HOLIDAY);
    core.sendNotification(CoreConst::ACTIVATE);
    device.advanceFrames(11);
    EXPECT_FALSE(device.speaker.last().stopped);
    device.advanceFrames(1);
    EXPECT_TRUE(device.speaker.last().stopped);
}

} // namespace
} // namespace tendrel
