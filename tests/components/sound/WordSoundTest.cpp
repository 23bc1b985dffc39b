#include "components/sound/SoundCommands.h"
#include "components/sound/SoundProxy.h"
#include "framework/gateway/BackgroundWorkerMediator.h"
#include "framework/settings/ConfigProxy.h"
#include "platform/io/Files.h"
#include "shared/util/MyUtils.h"
#include "support/TestLink.h"

namespace tendrel {
namespace {

constexpr Topic<> SPOKEN{"spoken"};
constexpr auto BANK = "ovu/words.mp3";

/// Whether the gateway, which carries each sound request into the background core as well, hears it before the app
/// core's own sound commands or after them.
enum class Order { GatewayFirst, CommandsFirst };

struct WordSound : TestWithParam<Order>, TestLink {
    WordSound() {
        core.registerProxy<SoundProxy>();
        core.registerCommand<SoundPlayCommand>(CoreConst::SOUND_PLAY);
        core.registerCommand<SoundStopCommand>(CoreConst::SOUND_STOP);
        if (GetParam() == Order::CommandsFirst) {
            core.removeMediator(BackgroundWorkerMediator::NAME);
            core.registerMediator<BackgroundWorkerMediator>(background);
        }
        settings.updateValue("localMp3", "true");
        package("words.mp3", "");
        writeBank(bank);
    }

    static void writeBank(const QByteArray& bytes) { writeFile(MyUtils::packagedPath("words.mp3"), bytes); }

    void say(const SoundVO& word, int framesToWait = 2) {
        core.sendNotification(CoreConst::SOUND_PLAY, word);
        device.advanceFrames(framesToWait);
    }

    const TestSpeaker& speaker = device.speaker;
    IConfigProxy& settings = core.registerProxy<ConfigProxy>();
    const QByteArray bank = *readFile(MyUtils::packagedPath("media/sounds/words.mp3"));
};

TEST_P(WordSound, PlaysTheFramesOfItsSliceOnceThoughBothCoresAreAsked) {
    const int& spoken = count(SPOKEN);
    say({BANK, 720ms, 720ms}, 1);
    say({BANK, 100ms, 500ms, 2, SPOKEN, 0.25});

    ASSERT_THAT(speaker.files(), SizeIs(1));
    EXPECT_TRUE(speaker.last().audio.samples == decodeMp3(bank.sliced(1152, 8064))->samples);
    EXPECT_EQ(speaker.last().options.volume, 0.25);
    device.advance(2 * 504ms - 1ms);
    EXPECT_EQ(spoken, 0);
    device.advance(1ms);
    EXPECT_EQ(spoken, 1);
}

TEST_P(WordSound, IsReplayedWithoutTheFileUntilItIsStopped) {
    const SoundVO word{BANK, 0ms, 720ms};
    say(word);
    removePath(MyUtils::packagedPath("words.mp3"));
    say(word);
    EXPECT_THAT(speaker.files(), SizeIs(2));
    EXPECT_TRUE(speaker.played(0).stopped);

    core.sendNotification(CoreConst::SOUND_STOP);
    EXPECT_TRUE(speaker.played(1).stopped);
    say(word);
    EXPECT_THAT(toasts, ElementsAre("ovu/words.mp3文件不存在!"));
}

TEST_P(WordSound, TellsOfABankThatCannotGiveTheSlice) {
    const QString incomplete = "文件ovu/words.mp3不完整,您可以通过faq面板反馈给我们";
    writeBank(bank.first(576) + QByteArray(2 * 576, 'x'));
    say({BANK, 0ms, 0ms});
    say({BANK, 0ms, 109ms});
    say({BANK, 36ms, 72ms});
    say({"../package/ovu/words.mp3", 0ms, 36ms});
    EXPECT_THAT(std::exchange(toasts, {}), ElementsAre(incomplete, incomplete, HasText("文件不存在!")));
    EXPECT_THAT(speaker.files(), IsEmpty());

    say({BANK, 0ms, 37ms});
    EXPECT_THAT(toasts, ElementsAre("单词读音文件不完整,您可以通过faq面板反馈给我们"));
}

TEST_P(WordSound, IsPassedOnOnceWithoutTheLocalBankSetting) {
    settings.updateValue("localMp3", "");
    const auto& words = record(SoundPlayCommand::PLAY_ELSEWHERE);
    const int& stops = count(SoundStopCommand::STOP_ELSEWHERE);
    say({.url = BANK, .position = 100ms, .duration = 500ms, .data = {"apple", "a/apple.mp3"}});
    core.sendNotification(CoreConst::SOUND_STOP);

    EXPECT_THAT(words, ElementsAre(FieldsAre("apple", "a/apple.mp3", 100ms, 500ms, 0, 1, false)));
    EXPECT_EQ(stops, 1);
    EXPECT_THAT(speaker.files(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, WordSound, Values(Order::GatewayFirst, Order::CommandsFirst),
                         [](const auto& order) {
                             return order.param == Order::GatewayFirst ? "GatewayFirst" : "CommandsFirst";
                         });

} // namespace
} // namespace tendrel
