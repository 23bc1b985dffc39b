/*
 * Sounds are decoded and played against a test device whose speaker records what it was given and
 * whose clock the tests advance, so ends and positions can be checked to the millisecond. Two
 * tests go to the real output module instead and look at what it logs when no sound server
 * answers. The last group drives the AMR player through its extension context, by call names, and
 * reads the status codes it sends back.
 */
#include "platform/device/Sound.h"

#include "platform/device/AmrContext.h"
#include "platform/device/SoundOutput.h"
#include "platform/io/Files.h"
#include "platform/io/Modules.h"
#include "support/LoggedLines.h"
#include "support/TestRuntime.h"

#include <QTcpServer>

namespace tendrel {
namespace {

// In bytes. The frames of the packaged file all have this size, so cutting at a multiple of it
// leaves whole frames.
constexpr int MP3_FRAME_SIZE = 576;

struct Sounds : Test, Owner {
    QString packaged(const QString& path) const { return joinPath(device.directories().application, path); }
    /// Whole frames of 36 ms each.
    QByteArray frames(int count) const {
        return readFile(packaged("assets/sdcard/ovu/media/sounds/words.mp3"))->first(count * MP3_FRAME_SIZE);
    }

    TestRuntime device;
};

TEST_F(Sounds, DecodeToTheLengthOfTheirFrames) {
    for (const int count : {1, 2, 14})
        EXPECT_EQ(decodeMp3(frames(count))->length(), count * 36ms);

    // One frame's worth of rubbish follows three good frames: the 108 ms before it are kept and
    // the sound is marked as cut short.
    const auto broken = decodeMp3(frames(3) + QByteArray(MP3_FRAME_SIZE, 'x'));
    EXPECT_EQ(broken->length(), 3 * 36ms);
    EXPECT_TRUE(broken->isCutShort);
    EXPECT_FALSE(decodeMp3(frames(3))->isCutShort);
}

TEST_F(Sounds, DoNotPlayWithoutAudio) {
    EXPECT_FALSE(Sound(QByteArray()).play());
    // Bytes that hold no frame at all give no sound, unlike the broken end above.
    EXPECT_FALSE(Sound(QByteArray(5000, 'x')).play());
    EXPECT_FALSE(Sound(QUrl::fromLocalFile(packaged("missing.mp3"))).play());
    EXPECT_THAT(device.speaker.files(), IsEmpty());
}

TEST_F(Sounds, CompleteAfterEveryPassFromTheStartTime) {
    Sound sound(frames(10));
    // Ten frames last 360 ms. Each pass starts at 60 ms and so takes 300 ms, three take 900 ms.
    auto channel = sound.play({.startTime = 60ms, .loops = 3});
    // The handler lets go of the channel while the channel is sending its signal, which it must
    // survive.
    channel->completed.connect(*this, [&] { channel.reset(); });

    device.advance(899ms);
    ASSERT_TRUE(channel);
    // 299 ms into the third pass, counted from the start of the sound: 60 + 299.
    EXPECT_EQ(channel->position(), 359ms);
    device.advance(1ms);
    EXPECT_FALSE(channel);
    // It ran out by itself; stopped would mean that it was cut off.
    EXPECT_FALSE(device.speaker.last().stopped);
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Sounds, StopWithTheirChannel) {
    Sound sound(frames(10));
    // The returned channel is a temporary and dies at the end of this statement, which stops the
    // sound. A stopped sound does not complete.
    sound.play()->completed.connect(*this, [] { FAIL(); });
    EXPECT_TRUE(device.speaker.last().stopped);
    device.advance(1s);
}

/// What the device's own output logs when it plays a tenth of a second of silence, with PULSE_SERVER so set.
QStringList loggedWhenPlayedWith(const QByteArray& soundServer) {
    // Set for the whole process, and before the output is called.
    qputenv("PULSE_SERVER", soundServer);
    const auto output = moduleFunction<decltype(&tendrelPlaySound)>("sound-output", "tendrelPlaySound", "");
    if (!output)
        return {"no sound module"};
    // 1600 bytes are 800 samples of 16 bits, a tenth of a second at 8000 a second.
    const Pcm silence{.sampleRate = 8000, .samples = QByteArray(1600, 0)};
    std::shared_ptr<Voice> voice;
    // The last entry tells whether a voice was handed back: "played", or "" for none. The lines
    // before it are the log.
    return linesLoggedBy([&] {
               output(
                   silence, {}, [](Callback) {}, voice);
           })
           << (voice ? "played" : "");
}

TEST(SoundOutput, IsSilentWithoutASoundServer) {
    const QTemporaryDir folder;
    // The new folder is empty, so the socket named here does not exist. No line is logged, and no
    // voice comes back.
    EXPECT_THAT(loggedWhenPlayedWith("unix:" + QFile::encodeName(folder.filePath("none"))), ElementsAre(""));
}

TEST(SoundOutput, SaysWhyTheSoundServerThatItWasGivenCannotBeReached) {
    // Listening for a moment yields a port that was free; once closed, connections to it are
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_THAT(loggedWhenPlayedWith("tcp:127.0.0.1:" + QByteArray::number(port)),
                ElementsAre(HasText("Connection refused"), ""));
}

struct AmrPlayer : Sounds {
    AmrPlayer() {
        // Only the code is kept; the second argument of the signal is dropped.
        context->status.connect(*this, [this](const QString& code, const QString&) { codes.append(code); });
    }

    int ask(const QString& name) const { return context->call(name, {}).toInt(); }

    std::shared_ptr<ExtensionContext> context = ExtensionContext::open(AmrContext::NAME);
    QString recording = packaged("../recordings/greeting.amr");
    QStringList codes;
};

TEST_F(AmrPlayer, PlaysPausesAndGoesOnToTheEnd) {
    context->call("PlayAMR", {recording});
    const Duration length(ask("getDuration"));
    // A frame of this recording takes 32 bytes and lasts 20 ms. The division is done in whole
    // numbers, so the 6 bytes of the file's header fall away.
    EXPECT_EQ(length, fileSize(recording) / 32 * 20ms);
    const QByteArray samples = device.speaker.last().audio.samples;
    EXPECT_LT(samples.count('\0'), samples.size() / 2) << "decoded to silence";

    device.advance(2s);
    ask("PauseAMR");
    EXPECT_TRUE(device.speaker.last().stopped);
    device.advance(1min);
    // A minute has passed since the pause, but the position stays where the pause left it.
    EXPECT_EQ(ask("getCurrentPosition"), 2000);

    // The same call with the same file goes on from the pause instead of starting over.
    context->call("PlayAMR", {recording});
    EXPECT_EQ(device.speaker.last().options.startTime, 2s);
    device.advance(length - 2s - 1ms);
    // Two PlayAMR calls, but one code so far; the end is still a millisecond away.
    EXPECT_THAT(codes, ElementsAre("PLAYAMR_SEARCH_END"));
    device.advance(1ms);
    EXPECT_THAT(codes, ElementsAre("PLAYAMR_SEARCH_END", "PLAYAMR_FINISH"));
}

TEST_F(AmrPlayer, ReportsNothingOfARecordingThatWasStopped) {
    context->call("PlayAMR", {recording});
    ask("StopAMR");
    device.advance(1min);
    EXPECT_TRUE(device.speaker.last().stopped);
    // Not even PLAYAMR_SEARCH_END has come, so that code is not sent within the PlayAMR call
    // itself.
    EXPECT_THAT(codes, IsEmpty());
}

TEST_F(AmrPlayer, ReportsAFileThatIsNoRecording) {
    const QString path = joinPath(device.directories().storage, "bad.amr");
    // An empty file, a header without frames, a frame that breaks off after one byte of data, and
    // MP3 frames in place of AMR.
    for (const QByteArray& content : {QByteArray(), QByteArray("#!AMR\n"), QByteArray("#!AMR\n\x3c-"), frames(2)}) {
        writeFile(path, content);
        context->call("PlayAMR", {path});
        device.settle();
        // Takes the codes out, so each round sees only its own.
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre("PLAYAMR_ERROR"));
    }
    EXPECT_THAT(device.speaker.files(), IsEmpty());
}

TEST_F(AmrPlayer, DecodesNoMoreThanAnHourWhateverTheFileHolds) {
    // A frame of this type has no data after its one header byte. A million of them would last
    // 20'000 seconds, over five and a half hours.
    constexpr char SILENT_FRAME = 0x7c;
    EXPECT_EQ(decodeAmr("#!AMR\n" + QByteArray(1'000'000, SILENT_FRAME))->length(), 1h);
}

} // namespace
} // namespace tendrel
