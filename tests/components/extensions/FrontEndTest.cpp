#include "components/extensions/AMRMedia.h"
#include "components/extensions/AirMedia.h"
#include "components/extensions/IOSExtensions.h"
#include "components/extensions/OvuAllExtension.h"
#include "components/extensions/ScreenBrightness.h"
#include "support/RecordingContext.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

using Path = std::optional<QString>;

struct FrontEnds : Test, Owner {
    TestRuntime device;
};

TEST_F(FrontEnds, GiveTheirFallbacksWithoutTheExtension) {
    ExtensionContext::provide(AMRMedia::EXTENSION, [] { return nullptr; });
    EXPECT_EQ(OvuAllExtension::getInstance()->apkNameExtension("a.apk"), "call failed");
    EXPECT_EQ(OvuAllExtension::getInstance()->getPidExtension("app"), -999);
    EXPECT_EQ(OvuAllExtension::getInstance()->ActivityManagerExtension("list").toString(), "err");
    EXPECT_EQ(AMRMedia::getInstance()->getDuration(), 1);
    EXPECT_EQ(IOSAmrExtension::getInstance()->stopAmr(), "err");
}

TEST_F(FrontEnds, RefuseASecondInstanceOnceOneIsKept) {
    OvuAllExtension::getInstance();
    EXPECT_THAT([] { OvuAllExtension(); }, ThrowsMessage<Error>(HasSubstr("命令调用请采用单例")));

    const auto inert = ScreenBrightness::getInstance();
    RecordingContext::install(ScreenBrightness::EXTENSION).answer("getScreenBrightness", 80);
    EXPECT_EQ(inert->getScreenBrightness(), 0);
    EXPECT_EQ(ScreenBrightness::getInstance()->getScreenBrightness(), 80);
    EXPECT_EQ(ScreenBrightness::getInstance(), ScreenBrightness::getInstance());
    EXPECT_THROW(ScreenBrightness(), Error);
}

TEST_F(FrontEnds, PassExtraArgumentsOneByOne) {
    auto& native = RecordingContext::install(OvuAllExtension::EXTENSION);
    OvuAllExtension::getInstance()->launchAppExtension("pkg", "open");
    OvuAllExtension::getInstance()->launchAppExtension("pkg", "open", {"a", 2});
    OvuAllExtension::getInstance()->sendOvuBrodcast("type", "oper", {true});
    EXPECT_THAT(native.takeCalls(),
                ElementsAre("register_receiver_function()", "launch_app_function(pkg, open)",
                            "launch_app_function(pkg, open, a, 2)", "send_ovu_brodcast(type, oper, true)"));
}

TEST_F(FrontEnds, TurnTheAmrStatusesIntoEvents) {
    auto& native = RecordingContext::install(AMRMedia::EXTENSION);
    QStringList events;
    AMRMedia::getInstance()->playComplete.connect(*this, [&] { events.append("complete"); });
    AMRMedia::getInstance()->playError.connect(*this, [&] { events.append("error"); });
    AMRMedia::getInstance()->searchEnd.connect(*this, [&] { events.append("found"); });
    const std::pair<const char*, QStringList> cases[] = {{"PLAYAMR_SEARCH_END", {"found"}},
                                                         {"OTHER", {}},
                                                         {"PLAYAMR_FINISH", {"complete"}},
                                                         {"PLAYAMR_ERROR", {"error"}}};
    for (const auto& [code, expected] : cases) {
        native.status.emit(code, "");
        EXPECT_EQ(std::exchange(events, {}), expected) << code;
    }
}

TEST_F(FrontEnds, TheIosLibraryIsInertOnceDisposed) {
    IOSLibANE::dispose();
    RecordingContext::install(IOSLibANE::EXTENSION).answer("amrToWavFile", "a.wav");
    EXPECT_EQ(IOSLibANE::getInstance()->amrToWav("a.amr"), "a.wav");
    IOSLibANE::dispose();
    EXPECT_EQ(IOSLibANE::getInstance()->amrToWav("a.amr"), "err");
}

TEST_F(FrontEnds, VideosPlayOneAfterAnotherOnAPhone) {
    auto& native = RecordingContext::install(AirVideo::EXTENSION);
    const auto video = AirVideo::getInstance();
    video->showPlayer();
    device.make = "Android 14";
    std::vector<Path> shown;
    video->currentVideoChanged.connect(*this, [&] { shown.push_back(video->currentVideo()); });

    video->addVideoToQueue("first");
    video->addVideoToQueue("second");
    EXPECT_THAT(video->queue(), ElementsAre("second"));
    for (int ends = 0; ends < 3; ++ends)
        native.status.emit("PLAYBACK_DID_FINISH", "");

    EXPECT_THAT(native.takeCalls(), ElementsAre("loadVideo(first)", "loadVideo(second)"));
    EXPECT_THAT(shown, ElementsAre(Path("first"), Path("second"), Path()));
}

TEST_F(FrontEnds, EachPictureRequestIsAnsweredOnce) {
    auto& native = RecordingContext::install(AirImagePicker::EXTENSION);
    native.answer("isCameraAvailable", true);
    std::vector<Path> pictures;
    const auto takePicture = [&] {
        AirImagePicker::getInstance()->displayCamera([&](const Path& path) { pictures.push_back(path); });
    };

    takePicture();
    EXPECT_THAT(native.takeCalls(), IsEmpty());
    device.make = "iOS 17";
    takePicture();
    native.status.emit("DID_FINISH_PICKING", "/photos/1.jpg");
    native.status.emit("DID_CANCEL", "");
    takePicture();
    native.status.emit("DID_CANCEL", "ignored");
    EXPECT_THAT(pictures, ElementsAre(Path(), Path("/photos/1.jpg"), Path()));
}

} // namespace
} // namespace tendrel
