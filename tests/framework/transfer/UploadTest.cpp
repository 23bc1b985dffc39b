#include "framework/transfer/UploadProxy.h"
#include "shared/names/CmdStrPad.h"
#include "support/TestDownloads.h"

namespace tendrel {
namespace {

using standin::Answer;
using Record = std::shared_ptr<UpLoadCommandVO>;

constexpr auto COMMAND = CmdStr::UP_FILE_TO_HOST;
constexpr auto REMOTE = "/home/vqrt/userdata/up.bin";

struct SendSegmentCommand final : Command {
    void execute(const Record& upload) {
        sendRequest(Intent::Change, CoreConst::UPLOAD_SEGMENT_COMPLETE,
                    {COMMAND, upload->toPath, upload->process, UploadProxy::readBytes(*upload)}, {.para = upload});
    }
};

struct Upload : TestDownloads {
    Upload() {
        core.registerProxy<UploadProxy>();
        core.registerCommand<SendSegmentCommand>(WorldConst::UPLOAD_DEFAULT_INIT);
    }

    /// The sizes of the segments that went out.
    QList<qsizetype> upload(const QByteArray& bytes) {
        server.forgetRequests();
        writeFile(inStorage("up.bin"), bytes);
        core.sendNotification(CoreConst::UPLOAD_FILE, std::make_shared<UpLoadCommandVO>(UpLoadCommandVO{
                                                          .file = inStorage("up.bin"), .toPath = REMOTE}));
        device.settle();
        QList<qsizetype> sizes;
        // Field 3 is the segment's bytes, after the command, the path and the position.
        for (const auto& request : server.requests(COMMAND))
            sizes.append(request.bytes(3).size());
        return sizes;
    }

    int& completed = count(CoreConst::UPLOAD_COMPLETE);
};

TEST_F(Upload, ArrivesIntactSegmentBySegment) {
    EXPECT_THAT(upload(content(30'000)), ElementsAre(15'100, 14'900));
    EXPECT_TRUE(*server.files().find(REMOTE) == content(30'000));
    EXPECT_EQ(completed, 1);

    // An empty file still takes one request, with no bytes in it, to complete.
    EXPECT_THAT(upload({}), ElementsAre(0));
    EXPECT_EQ(completed, 2);
}

TEST_F(Upload, SendsEachSegmentOnceThoughItsAcknowledgementComesWithRows) {
    // The capture takes the usual handler before on() replaces it. Its acknowledgement goes out
    // three times, in two rows and the end packet, yet only one further segment may follow.
    server.on(COMMAND, [sound = server.handler(COMMAND)](const standin::Request& request) {
        const Fields acknowledged = sound(request).endPacket.mid(1);
        return Answer::rows({acknowledged, acknowledged}, acknowledged);
    });
    EXPECT_THAT(upload(content(30'000)), ElementsAre(15'100, 14'900));
    EXPECT_TRUE(*server.files().find(REMOTE) == content(30'000));
    EXPECT_EQ(completed, 1);
}

TEST_F(Upload, EndsUnfinishedWhenTheServerFailsOrMakesNoHeadway) {
    // A position of 0 or -5 is no headway after the first segment. A constant 15,100 is headway
    // once, so a second segment goes out, and the same answer to it ends the upload.
    const std::pair<Answer, int> cases[] = {
        {Answer::error("磁盘已满"), 1},    {Answer::failure(Fault::OneByteError), 1}, {Answer::single({REMOTE, 0}), 1},
        {Answer::single({REMOTE, -5}), 1}, {Answer::single({REMOTE, 15'100}), 2},
    };
    for (const auto& [answer, segments] : cases) {
        server.on(COMMAND, answer);
        EXPECT_THAT(upload(content(30'000)), SizeIs(segments));
    }
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace tendrel
