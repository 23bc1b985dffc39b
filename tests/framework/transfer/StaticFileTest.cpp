#include "framework/transfer/DownloadBounds.h"
#include "framework/transfer/StaticFileLoader.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/state/Global.h"
#include "support/TestDownloads.h"

namespace tendrel {
namespace {

using standin::WebRequest;
using standin::WebResponse;

constexpr auto REMOTE = "Market/music/小星星 1+1.mp3";
constexpr auto LOCAL = "ovu/music/star.mp3";
constexpr auto TEMP = "ovu/tmp/Market/music/小星星 1+1.mp3_*";

struct StaticFile : TestDownloads {
    StaticFile() { server.files().add(REMOTE, file); }

    void start() { download({.remotePath = REMOTE, .localPath = LOCAL}); }
    void fetch() {
        start();
        ASSERT_TRUE(device.waitUntil([] { return !Global::isBusy; }));
    }
    void answerWith(const WebResponse& response) {
        server.http().route("/d/", [response](const WebRequest&) { return response; });
    }
    bool hasArrived() const { return readFile(inStorage(LOCAL)) == file; }

    // An MP3 file begins with its tag.
    const QByteArray file = "ID3" + content(60'000 - 3);
    // Taken before a test replaces the route, so that it can still serve the true file afterwards.
    const standin::HttpServer::Handler sound = server.http().handler("/d/");
    int& completed = count(CoreConst::FILE_LOADING_COMPLETE);
    int& errors = count(CoreConst::DOWN_LOAD_ERR);
};

TEST_F(StaticFile, ResumesAfterWhatACancelledLoadLeft) {
    answerWith({.body = file, .cutAfter = 1'000, .stalls = true});
    start();
    // The part must be on disk before the cancel, or the next load would have nothing to resume.
    ASSERT_TRUE(device.waitUntil([&] { return fileSize(inStorage(TEMP)) == 1'000; }));
    core.sendNotification(CoreConst::CANCEL_DOWNLOAD);
    EXPECT_FALSE(Global::isBusy);

    server.http().route("/d/", sound);
    fetch();
    EXPECT_TRUE(hasArrived());
    EXPECT_THAT(storedFiles(), ElementsAre(LOCAL));
    EXPECT_EQ(completed, 1);

    const auto& requests = server.http().requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].header("range"), "");
    EXPECT_EQ(requests[1].header("range"), "bytes=1000-");
    EXPECT_EQ(requests[1].formValue("userid"), "150");
    // The name travels as percent-encoded UTF-8: 2F is the slash, and E5 B0 8F are the three bytes
    // of 小.
    EXPECT_TRUE(requests[1].formValue("name").startsWith("Market%2Fmusic%2F%E5%B0%8F"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StaticFile, StartsAgainWhenTheServerIgnoresTheRange) {
    writeFile(inStorage(TEMP), file.left(1'000));
    // The body holds all 60,000 bytes though 1,000 are there already; appended to them it would
    // make 61,000, so the part has to be replaced.
    answerWith({.body = file});
    fetch();
    EXPECT_TRUE(hasArrived());
}

TEST_F(StaticFile, WritesNothingOfAnAnswerThatIsNotTheRestOfTheFile) {
    // Two wrong statuses, a range that begins at byte 500 instead of 1,000, and a partial answer
    // without a Content-Range: none may touch the 1,000 bytes already there.
    const WebResponse answers[] = {
        WebResponse::page("<h1>Sorry</h1>", 500),
        WebResponse::page("<h1>Accepted</h1>", 202),
        {.status = 206, .body = file.mid(500), .headers = {{"Content-Range", "bytes 500-59999/60000"}}},
        {.status = 206, .body = file},
    };
    writeFile(inStorage(TEMP), file.left(1'000));
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.status);
        answerWith(answer);
        fetch();
        EXPECT_EQ(std::exchange(errors, 0), 1);
        EXPECT_THAT(storedFiles(), ElementsAre(TEMP));
        EXPECT_EQ(fileSize(inStorage(TEMP)), 1'000);
    }
    EXPECT_EQ(completed, 0);
}

TEST_F(StaticFile, KeepsNoPageThatCameInPlaceOfTheSound) {
    answerWith(WebResponse::page("<h1>Welcome</h1>", 200));
    fetch();
    EXPECT_EQ(errors, 1);
    EXPECT_THAT(storedFiles(), IsEmpty());

    server.http().route("/d/", sound);
    fetch();
    EXPECT_TRUE(hasArrived());
}

TEST_F(StaticFile, GetsOverABodyCutShortAndAPartThatCannotBeResumed) {
    answerWith({.body = file, .cutAfter = 1'000});
    fetch();
    // At 70,000 bytes the part is longer than the 60,000-byte sound, so there is no rest to ask
    // for; that load fails, and the one after it succeeds.
    writeFile(inStorage(TEMP), content(70'000));
    server.http().route("/d/", sound);
    fetch();
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(pathExists(inStorage(LOCAL)));

    fetch();
    EXPECT_TRUE(hasArrived());
}

TEST_F(StaticFile, FailsWhenTheServerTricklesAndResumesAfterWhatCame) {
    answerWith({.body = file, .cutAfter = 1'000, .trickles = true});
    start();
    ASSERT_TRUE(device.waitUntil([&] { return fileSize(inStorage(TEMP)) == 1'000; }));
    device.advance(DownloadBounds::WINDOW);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Global::isBusy);

    server.http().route("/d/", sound);
    fetch();
    EXPECT_TRUE(hasArrived());
    EXPECT_EQ(server.http().requests().back().header("range"), "bytes=1000-");
}

TEST_F(StaticFile, WritesNothingOfAFileThatItStatesWouldNotFitAndNeedsRoomOnlyForTheRest) {
    // The volume is measured once the server begins to answer.
    const qint64 roomAtFirst = device.freeBytes;
    qint64 room = 0;
    server.http().route("/d/", [&](const WebRequest& request) {
        device.freeBytes = DownloadBounds::SPARE_BYTES + room;
        return sound(request);
    });
    writeFile(inStorage(TEMP), file.left(1'000));
    // One byte short: 59,000 bytes are still missing, and 58,999 fit beside the spare ones. The
    // handler holds `room` by reference, so the later change reaches it too.
    room = file.size() - 1'001;
    fetch();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(fileSize(inStorage(TEMP)), 1'000);

    device.freeBytes = roomAtFirst;
    room = file.size() - 1'000;
    fetch();
    EXPECT_TRUE(hasArrived());
}

TEST_F(StaticFile, FallsBackToTheServerLinkForGood) {
    for (const int status : {404, 503}) {
        answerWith(WebResponse::page("<h1>Not here</h1>", status));
        fetch();
        EXPECT_TRUE(hasArrived());
        removePath(inStorage(LOCAL));
    }
    EXPECT_EQ(done, 2);
    // Each download tries HTTP once before the server link delivers it, whereas the status 500
    // above ends in an error.
    EXPECT_THAT(server.http().requests(), SizeIs(2));
    EXPECT_THAT(server.requests(CmdStr::DOWN_HOST_FILE), SizeIs(4));
}

TEST_F(StaticFile, IsNotTriedForUserFilesOrWithoutAServer) {
    download({.remotePath = REMOTE, .localPath = LOCAL, .downType = RemoteFileLoadVO::USER_FILE});
    // The first load is kept off HTTP by its type, the second by the cleared address.
    device.settings().staticFileUrl.clear();
    start();
    EXPECT_EQ(done, 2);
    EXPECT_THAT(server.http().requests(), IsEmpty());
}

} // namespace
} // namespace tendrel
