#include "framework/filesync/UpdateProxy.h"
#include "framework/link/SocketProxy.h"
#include "framework/switching/PrepareViewProxy.h"
#include "framework/switching/ScreenBaseMediator.h"
#include "framework/transfer/ChunkFile.h"
#include "framework/transfer/DownloadBounds.h"
#include "framework/transfer/SaveTempFileMediator.h"
#include "platform/io/Files.h"
#include "shared/names/CmdStr.h"
#include "shared/names/CmdStrPad.h"
#include "shared/names/ShareConst.h"
#include "shared/names/WorldConst.h"
#include "shared/records/AlertVo.h"
#include "shared/state/Global.h"
#include "support/FullDisk.h"
#include "support/TestDownloads.h"

namespace tendrel {
namespace {

using standin::Answer;
using standin::Request;

constexpr auto REMOTE = "/home/vqrt/BOOK/pnews/a.png";
constexpr auto LOCAL = "ovu/cache/a.png";
constexpr auto TEMP = "tmpOVU/ovu/cache/a.png.000.tmp";
constexpr auto COMMAND = CmdStr::DOWN_HOST_FILE;
constexpr int CHUNK = 16'084;

// `file` is what expectArrived compares with. A test that replaces it for a real transfer must
// also add it to the server again, or the two differ.
struct Download : TestDownloads {
    Download() { server.files().add(REMOTE, file); }

    void fetch() { download({.remotePath = REMOTE, .localPath = LOCAL}); }

    // Field 0 of a request is the command, 1 the remote path, 2 the offset and 3 the chunk length.
    // That holds for COMMAND, while other commands put further fields before the path.
    QList<int> askedOffsets() const {
        QList<int> offsets;
        for (const auto& request : server.requests(COMMAND))
            offsets.append(request.integer(2));
        return offsets;
    }

    /// Lets `change` bend each of the server's sound answers.
    void bendAnswers(const std::function<void(Answer&)>& change) {
        // Captures the handler that is in place at this moment, so the change is laid over
        // whatever a test has set before.
        server.on(COMMAND, [change, sound = server.handler(COMMAND)](const Request& request) {
            auto answer = sound(request);
            change(answer);
            return answer;
        });
    }

    /// What an earlier run of the same file left.
    void leaveTemp(qsizetype kept) {
        writeFile(inStorage(TEMP), file.left(kept));
        // The noted total lets a resume tell whether the server still has the same file.
        writeFile(inStorage(TEMP) + ".total", QByteArray::number(file.size()));
    }

    /// One row of `length` bytes from the offset asked for, and the end.
    Answer rowFrom(const Request& request, int length) const {
        // A row gives the total, the offset where its bytes end, their length and the bytes. Asked
        // for offset 300 with a length of 100, it states an end of 400 and carries bytes 300 to
        // 399.
        const int end = request.integer(2) + length;
        return Answer::rows({{file.size(), end, length, file.mid(end - length, length)}}, {file.size(), end});
    }

    /// Answers each chunk request `wait` after it came, until the download ends or `most` answers have gone.
    void fetchAnsweringEachAfter(Duration wait, int most) {
        server.hold(COMMAND);
        fetch();
        for (int answer = 0; answer < most && done == 0 && failed == 0; ++answer) {
            device.advance(wait);
            server.release(COMMAND);
            // Holds again before the queue settles, because the answer just released makes the
            // client send its next request, which must wait its turn too.
            server.hold(COMMAND);
            device.settle();
        }
    }

    /// As if the disk were full beyond that size.
    void fetchWithRoomFor(rlim_t room) {
        // The limit lasts as long as this object, so a later fetch has room again.
        const FullDisk full(room);
        fetch();
    }

    /// Checks the outcome, and clears the way for the next case.
    void expectArrived() {
        EXPECT_TRUE(readFile(inStorage(LOCAL)) == file);
        // With the file alone in storage, the temp file and its note of the total are gone as
        // well.
        EXPECT_THAT(storedFiles(), ElementsAre(LOCAL));
        expectEnded(1, 0);
        removePath(inStorage(LOCAL));
    }

    // Leaves the temp file alone, since callers check its size or resume from it.
    void expectStopped() {
        EXPECT_FALSE(pathExists(inStorage(LOCAL)));
        expectEnded(0, 1);
    }

    void expectEnded(int timesDone, int timesFailed) {
        // Reads and resets the counters, so each case in a loop is judged on its own ending.
        EXPECT_EQ(std::exchange(done, 0), timesDone);
        EXPECT_EQ(std::exchange(failed, 0), timesFailed);
        EXPECT_FALSE(Global::isBusy);
    }

    QByteArray file = content(100'000);
    // Taken before the constructor adds the file. That works because the handler looks the file up
    // when a request comes, and so it also serves files added later.
    const StandInServer::Handler sound = server.handler(COMMAND);
};

TEST_F(Download, PutsAFileOfAnySizeInPlace) {
    // An answer carries up to three chunks, so 3 * CHUNK fills one exchange exactly and one byte
    // more needs a second. Size 0 has no chunk at all.
    for (const int size : {0, 1, CHUNK, 3 * CHUNK, 3 * CHUNK + 1, 100'000}) {
        SCOPED_TRACE(size);
        file = content(size);
        server.files().add(REMOTE, file);
        writeFile(inStorage(LOCAL), "an older file");
        fetch();
        expectArrived();
    }
}

TEST_F(Download, NamesTheFileAsItsKindDemands) {
    using Vo = RemoteFileLoadVO;
    constexpr auto PERSONAL = CmdStr::DOWN_PER_DATA_FILE_FROM_HOST;
    Global::setSharedProperty(ShareConst::DOWNLOAD_CMD, CmdStr::USERWJ_DOWN_HOST_FILE);
    core.registerProxy<UpdateProxy>().updateMode = true;
    server.files().add("a", content(10));
    const auto entry =
        std::make_shared<UpdateListItemVO>(UpdateListItemVO{.wbid = "7", .wfname = "a", .version = "1.2"});

    // A version replaces the 000 in the temp name. An unknown type is treated like USER_FILE, and
    // the typed downloads do without the tmpOVU folder.
    const struct {
        Vo request;
        QStringList fields;
        QString temp;
    } cases[] = {
        {{}, {COMMAND}, "tmpOVU/b.000.tmp"},
        {{.updateVO = entry}, {CmdStr::USERWJ_DOWN_HOST_FILE, "150", "7", "1.2"}, "tmpOVU/b.1.2.tmp"},
        {{.downType = Vo::USER_FILE}, {CmdStr::DOWN_USER_FILE}, "b.000.tmp"},
        {{.downType = "unheard of"}, {CmdStr::DOWN_USER_FILE}, "b.000.tmp"},
        {{.downType = Vo::DOWN_TYPE_PER}, {PERSONAL, "150"}, "b.000.tmp"},
        {{.downType = Vo::DOWN_CHRISTMAS}, {PERSONAL, "chrpic"}, "b.000.tmp"},
        {{.downType = Vo::DOWN_MOMDAY}, {PERSONAL, "momday"}, "b.000.tmp"},
    };
    // Works on a copy, because the paths are filled in here and the common fields are appended
    // below.
    for (auto each : cases) {
        each.request.remotePath = "a";
        each.request.localPath = "b";
        download(each.request);
        ASSERT_THAT(server.requests(), Not(IsEmpty()));
        const auto& sent = server.requests().back();
        EXPECT_EQ(QStringList(sent.command()) + sent.parameters(), each.fields << "a"
                                                                               << "0"
                                                                               << "16084");
        // With updateMode set, the download counts as done while the file still has its temp name.
        EXPECT_THAT(storedFiles(), ElementsAre(each.temp));
        expectEnded(1, 0);
        removePath(inStorage(each.temp));
    }
}

TEST_F(Download, SendsTheRequestersOwnBodyWithItsNotice) {
    constexpr Topic<QString> PICTURE_READY{"pictureReady"};
    const auto& bodies = record(PICTURE_READY);
    core.sendNotification(
        CoreConst::REMOTE_FILE_LOAD,
        {.remotePath = REMOTE, .localPath = LOCAL, .completeNotice = Notification(PICTURE_READY, "third")});
    device.settle();
    EXPECT_THAT(bodies, ElementsAre("third"));
}

TEST_F(Download, ResumesAfterTheConnectionIsCutAtAnyChunk) {
    // 100,000 bytes make six full chunks and one of 3,496, in exchanges at chunks 0, 3 and 6. The
    // quotient of the cut picks the exchange and the remainder the rows sent before the close: cut
    // 4 is the exchange at 48,252, closed after one row. Cut 7 loses just the end packet, after
    // the last byte has come.
    for (int cut = 0; cut <= 7; ++cut) {
        SCOPED_TRACE(cut);
        server.on(COMMAND, [&](const Request& request) {
            auto answer = sound(request);
            if (request.integer(2) == cut / 3 * 3 * CHUNK) {
                answer.fault = Fault::Close;
                answer.faultAfterRows = cut % 3;
            }
            return answer;
        });
        fetch();
        // Put back before time moves on, so the request that is sent again after the new login
        // gets a sound answer.
        server.on(COMMAND, sound);
        EXPECT_EQ(done, 0);
        device.advance(3s);
        expectArrived();
    }
}

TEST_F(Download, ResumesFromWhatAnEarlierRunLeft) {
    // The values stand for a size inside a chunk, one on a chunk boundary and a file that is
    // already whole.
    for (const int kept : {5'000, 2 * CHUNK, 100'000}) {
        server.forgetRequests();
        leaveTemp(kept);
        fetch();
        EXPECT_EQ(askedOffsets().value(0), kept);
        EXPECT_THAT(askedOffsets(), Not(Contains(0)));
        expectArrived();
    }
}

TEST_F(Download, ResumesWhatItsOwnEarlierRunLeftUnderTheTotalThatItNoted) {
    // The resend asks from the same offset and gets the same two chunks, so the temp file does not
    // grow beyond them.
    server.failAlways(COMMAND, Fault::Close, 2);
    fetch();
    device.advance(2min);
    expectStopped();
    EXPECT_EQ(fileSize(inStorage(TEMP)), 2 * CHUNK);

    server.mend(COMMAND);
    server.forgetRequests();
    fetch();
    EXPECT_THAT(askedOffsets(), AllOf(Not(IsEmpty()), Not(Contains(0))));
    expectArrived();
}

TEST_F(Download, StartsAgainWhenTheTempFileIsGoneOrLongerThanTheFile) {
    // The position in the request counts for nothing without a temp file to back it.
    download({.remotePath = REMOTE, .localPath = LOCAL, .position = 5'000});
    EXPECT_EQ(askedOffsets().value(0), 0);
    expectArrived();

    writeFile(inStorage(TEMP), content(120'000));
    fetch();
    expectArrived();
}

TEST_F(Download, AsksForTheNextBatchWhenTheServerPauses) {
    // An answer of three rows no longer fits into one batch, so the client has to ask for the rest
    // of it.
    bendAnswers([](Answer& answer) { answer.batchSize = 2; });
    fetch();
    expectArrived();
}

TEST_F(Download, StopsAtAnErrorUnlessTheExchangeBroughtData) {
    for (const auto fault : {Fault::ErrorStatus, Fault::OneByteError}) {
        // The first exchange brings a chunk before its error, so the download goes on. The second
        // brings none and ends it. Below, a single error after a chunk is survived.
        server.failNext(COMMAND, fault, 1);
        server.failNext(COMMAND, fault);
        fetch();
        expectStopped();
        EXPECT_FALSE(device.keptAwake);
        EXPECT_EQ(fileSize(inStorage(TEMP)), CHUNK);

        server.failNext(COMMAND, fault, 1);
        fetch();
        expectArrived();
    }
}

TEST_F(Download, StopsWhenAChunkRequestIsLostAgainAfterItsResendAndLaterResumes) {
    for (const auto& [fault, afterRows] : {std::pair{Fault::Garbage, 1}, {Fault::Silence, 2}, {Fault::Close, 0}}) {
        server.forgetRequests();
        server.failAlways(COMMAND, fault, afterRows);
        fetch();
        device.advance(2min);
        expectStopped();
        // One request and one resend, both from 0, although chunks may have come in between. The
        // bytes that came twice are kept once.
        EXPECT_THAT(askedOffsets(), ElementsAre(0, 0));
        EXPECT_EQ(fileSize(inStorage(TEMP)), afterRows * CHUNK);

        server.mend(COMMAND);
        server.forgetRequests();
        fetch();
        EXPECT_EQ(askedOffsets().value(0), afterRows * CHUNK);
        expectArrived();
    }
}

TEST_F(Download, NeverTakesAShortFileForComplete) {
    const Answer nothingMore = Answer::rows({}, {100'000, 5'000});
    // The row is sound in itself but ends where the temp file already ends, so asking again would
    // never bring the file further.
    const Answer sameChunkForEver = Answer::rows({{100'000, 5'000, 5'000, file.left(5'000)}}, {100'000, 5'000});
    leaveTemp(5'000);
    for (const auto& answer : {nothingMore, sameChunkForEver, Answer::single()}) {
        server.on(COMMAND, answer);
        fetch();
        expectStopped();
        EXPECT_EQ(fileSize(inStorage(TEMP)), 5'000);
    }
}

TEST_F(Download, FailsAtAnUnsoundChunkAndKeepsNothingFromItOn) {
    const QByteArray ten(10, 'x');
    const std::pair<const char*, Fields> cases[] = {
        {"short", {"002", 100, 20, 10, QByteArray(4, 'x')}},
        {"wrong length", {"002", 100, 20, 9, ten}},
        {"negative offset", {"002", 100, 5, 10, ten}},
        {"past the total", {"002", 100, 105, 95, QByteArray(95, 'x')}},
        {"gap", {"002", 100, 21, 10, ten}},
        {"no number", {"002", 100, "end", 10, ten}},
        {"foreign status", {"102", 100, 20, 10, ten}},
    };
    for (const auto& [name, row] : cases) {
        SCOPED_TRACE(name);
        // The third row would fit after the first one, so it shows that nothing behind the bad row
        // is written.
        auto answer = Answer::rows({{100, 10, 10, file.left(10)}, {}, {100, 20, 10, ten}}, {100, 20});
        answer.rowPackets[1] = row;
        server.on(COMMAND, answer);
        // The second attempt starts with the ten bytes that the first one left and must end the
        // same way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            fetch();
            EXPECT_THAT(device.takeUncaughtErrors(), IsEmpty());
            EXPECT_EQ(readFile(inStorage(TEMP)), file.left(10));
            expectStopped();
        }
        removePath(inStorage(TEMP));
    }
}

TEST_F(Download, StartsTheFileAgainWhenItsTotalChanges) {
    // The first chunk of one file, then the rest of a shorter one, which ends there.
    file = content(40'966);
    const QByteArray shorter = content(30'000);
    server.on(COMMAND, Answer::rows({{40'966, CHUNK, CHUNK, file.left(CHUNK)},
                                     {30'000, 30'000, 30'000 - CHUNK, shorter.mid(CHUNK)}},
                                    {30'000, 30'000}));
    fetch();
    expectStopped();
    // The answer mixes two files on every request, so no attempt gets further than a start from 0.
    EXPECT_THAT(askedOffsets(), Each(0));

    // On a resume: the first attempt ends after a chunk of one file, the next one finds another.
    server.forgetRequests();
    server.on(COMMAND, Answer::rows({{40'966, CHUNK, CHUNK, file.left(CHUNK)}}, {40'966, CHUNK}));
    fetch();
    expectStopped();
    EXPECT_EQ(fileSize(inStorage(TEMP)), CHUNK);
    file = content(43'526);
    server.files().add(REMOTE, file);
    server.on(COMMAND, sound);
    fetch();
    // The first fetch asked at 0 and at CHUNK, where the same row brought nothing new. The second
    // resumes at CHUNK, finds 43,526 instead of the noted 40,966 and begins again at 0, where one
    // exchange of three chunks covers the file.
    EXPECT_THAT(askedOffsets(), ElementsAre(0, CHUNK, CHUNK, 0));
    expectArrived();

    // A file that an earlier run left without saying under which total it came.
    removePath(inStorage(TEMP) + ".total");
    writeFile(inStorage(TEMP), file.left(CHUNK));
    fetch();
    expectArrived();
}

TEST_F(Download, FailsWhenTheSizeThatItStatesWouldNotFit) {
    // Far more than there is room for: not a byte is written.
    constexpr qint64 TWENTY_GIB = qint64(20) << 30;
    device.freeBytes = qint64(8) << 30;
    server.on(COMMAND, Answer::rows({{TWENTY_GIB, 10, 10, file.left(10)}}, {TWENTY_GIB, 10}));
    fetch();
    expectStopped();
    EXPECT_FALSE(pathExists(inStorage(TEMP)));

    // Room enough at first, and then the volume fills: the next look, a second later, finds it.
    server.on(COMMAND, [&](const Request& request) {
        // The exchange at 0 still finds room. From the next one on, 51,748 bytes are to come and
        // there is space for 1,000 beyond the spare.
        if (request.integer(2) > 0)
            device.freeBytes = DownloadBounds::SPARE_BYTES + 1'000;
        return sound(request);
    });
    // Spacing the answers by ROOM_LOOK makes the next look at the volume due when the second
    // exchange arrives.
    fetchAnsweringEachAfter(SaveTempFileMediator::ROOM_LOOK, 10);
    expectStopped();
    EXPECT_EQ(fileSize(inStorage(TEMP)), 3 * CHUNK);
}

TEST_F(Download, NeedsRoomOnlyForWhatIsStillToCome) {
    // With 60,000 of the 100,000 bytes kept, 40,000 are needed: exactly that much is enough and
    // one byte less is not.
    const std::tuple<qsizetype, qint64, bool> cases[] = {
        {0, 100'000, true}, {0, 99'999, false}, {60'000, 40'000, true}, {60'000, 39'999, false}};
    const qint64 roomAtFirst = device.freeBytes;
    for (const auto& [kept, room, arrives] : cases) {
        SCOPED_TRACE(kept + room);
        leaveTemp(kept);
        // The volume is measured once the server begins to answer.
        server.on(COMMAND, [&, room](const Request& request) {
            device.freeBytes = DownloadBounds::SPARE_BYTES + room;
            return sound(request);
        });
        fetch();
        // Restored before the checks, so the next case passes the look at the volume that comes
        // before any request.
        device.freeBytes = roomAtFirst;
        if (arrives) {
            expectArrived();
        } else {
            expectStopped();
            EXPECT_EQ(fileSize(inStorage(TEMP)), kept);
        }
        removeTempFile(inStorage(TEMP));
    }
}

TEST_F(Download, FailsWhenTheServerFallsBelowTheLeastRate) {
    // Each exchange brings a few bytes, well within the link's own waits.
    server.on(COMMAND, [&](const Request& request) { return rowFrom(request, 100); });
    // 100 bytes in ten seconds. The bound of ten answers ends the loop even if the download were
    // never given up.
    fetchAnsweringEachAfter(10s, 10);
    expectStopped();
    EXPECT_LE(server.requests(COMMAND).size(), 4U);
    EXPECT_GT(fileSize(inStorage(TEMP)), 0);
}

TEST_F(Download, GivesUpAChunkAnswerThatTricklesAboveTheLeastRateWithinHalfAMinute) {
    // Rows of 1,000 bytes every 1.5 seconds: 20 kB each 30 seconds, above the least rate, and never an end.
    constexpr int ROW = 1'000;
    constexpr Duration PAUSE = 1500ms;
    std::vector<Fields> rows;
    for (int end = ROW; end <= 60 * ROW; end += ROW)
        rows.push_back({file.size(), end, ROW, file.mid(end - ROW, ROW)});
    // Built without an end packet, so the answer cannot finish by itself however long the rows go
    // on.
    server.on(COMMAND, Answer::rows(rows));
    server.failNext(COMMAND, Fault::Trickles);
    fetch();
    Duration waited = 0ms;
    for (; failed == 0 && waited < 10min; waited += PAUSE) {
        device.advance(PAUSE);
        server.trickle();
    }
    // `waited` grows in steps of 1.5 seconds, so the two bounds together admit just one value, 30
    // seconds after 20 steps.
    EXPECT_GE(waited, 30s);
    EXPECT_LT(waited, 30s + PAUSE);
    expectStopped();
    // Two rows fewer than the 20 steps could bring, as the last ones may not have been written.
    EXPECT_GE(fileSize(inStorage(TEMP)), 18 * ROW);

    // What came is kept, and the next attempt goes on from there once the link has logged in again.
    server.on(COMMAND, sound);
    fetch();
    device.advance(3s);
    EXPECT_GE(askedOffsets().last(), 18 * ROW);
    expectArrived();
}

TEST_F(Download, TakesNoneForAMinuteAfterThreeInARowWereGivenUpAndThenTriesAgain) {
    const auto trickleUntilGivenUp = [this] {
        const int before = failed;
        // The cap of five minutes keeps a download that is never given up from hanging the test.
        for (Duration waited = 0s; failed == before && waited < 5min; waited += 1s) {
            device.advance(1s);
            server.trickle();
        }
    };
    // A few bytes at a time, below the least rate: each is given up, and the link logs in again.
    server.failAlways(COMMAND, Fault::TricklesBytes);
    for (int attempt = 1; attempt <= SocketProxy::MOST_DOWNLOADS_GIVEN_UP; ++attempt) {
        SCOPED_TRACE(attempt);
        fetch();
        device.advance(3s);
        // One request for each attempt: a download given up for its slowness is not sent again by
        // itself.
        EXPECT_EQ(server.requests(COMMAND).size(), attempt);
        trickleUntilGivenUp();
        expectStopped();
    }
    // The next one is refused at once, without a request, as are those until the rest is over.
    device.advance(3s);
    fetch();
    expectStopped();
    // Together with the three seconds above, this ends 27 seconds before the rest is over. The 30
    // seconds further down then go past it.
    device.advance(SocketProxy::DOWNLOADS_REST - 30s);
    fetch();
    expectStopped();
    EXPECT_EQ(server.requests(COMMAND).size(), SocketProxy::MOST_DOWNLOADS_GIVEN_UP);

    // Then one is tried again, and one that arrives starts the count afresh.
    device.advance(30s);
    server.mend(COMMAND);
    fetch();
    expectArrived();
    server.failAlways(COMMAND, Fault::TricklesBytes);
    fetch();
    // Without the fresh count this would be one more in the same row, and the fetch after it would
    // be refused.
    trickleUntilGivenUp();
    expectStopped();
    server.mend(COMMAND);
    fetch();
    device.advance(3s);
    expectArrived();
}

TEST_F(Download, FailsWhenItTricklesAfterAFastStart) {
    // Each window is judged on its own bytes, so a fast first one does not carry a trickle after it.
    int answered = 0;
    // Six answers of 4,000 bytes, five seconds apart, fill the first 30 seconds with 24,000 bytes.
    // After that 100 bytes come every five seconds, and an average over the whole download would
    // hide that for a while.
    server.on(COMMAND, [&](const Request& request) { return rowFrom(request, answered++ < 6 ? 4'000 : 100); });
    fetchAnsweringEachAfter(5s, 40);
    expectStopped();
    EXPECT_LE(server.requests(COMMAND).size(), 14U);
}

TEST_F(Download, StartsAgainWhenARowStatesAnotherTotalThanTheRowsAroundIt) {
    const QByteArray other = content(50'000);
    bool isFirst = true;
    server.on(COMMAND, [&](const Request& request) {
        // The first request gets the mixed rows and later ones the sound answer, so the restart
        // from 0 can succeed.
        if (!std::exchange(isFirst, false))
            return sound(request);
        return Answer::rows({{file.size(), 10, 10, file.left(10)},
                             {other.size(), 20, 10, other.mid(10, 10)},
                             {file.size(), 30, 10, file.mid(20, 10)}},
                            {file.size(), 30});
    });
    fetch();
    EXPECT_EQ(askedOffsets().value(1), 0);
    expectArrived();
}

TEST_F(Download, WritesWhatHasComeWhileItsAnswerStillRuns) {
    // A run that is killed now resumes from these bytes.
    server.on(COMMAND, Answer::rows({{file.size(), 6'000, 6'000, file.left(6'000)}}, {file.size(), 6'000}));
    server.failNext(COMMAND, Fault::Trickles);
    fetch();
    // The answer has no end yet at this point, so the bytes can only have been written by the
    // delay.
    device.advance(SaveTempFileMediator::WRITE_DELAY);
    EXPECT_EQ(readFile(inStorage(TEMP)), file.left(6'000));
}

TEST_F(Download, RestartsWhenTheServerEndsElsewhereButNotAThirdTime) {
    file = content(500);
    server.files().add(REMOTE, file);
    int lies = 2;
    // Field 2 of the end packet is the offset where the server claims to have ended. Two answers
    // say 499 for a file of 500 bytes and the third is right, which is just within the restarts
    // allowed.
    bendAnswers([&](Answer& answer) { answer.endPacket[2] = lies-- > 0 ? 499 : 500; });
    fetch();
    expectArrived();

    server.forgetRequests();
    lies = 100;
    fetch();
    // The first try and two restarts, then the download gives up.
    EXPECT_THAT(askedOffsets(), ElementsAre(0, 0, 0));
    expectStopped();
}

TEST_F(Download, RefusesAPathThatLeavesTheStorageOrThatNoRequestCanCarry) {
    const auto entry = std::make_shared<UpdateListItemVO>(UpdateListItemVO{.version = "/../../../x"});
    // A path can climb out through the local path, with either kind of slash, through the remote
    // path, or through a version, which becomes part of the temp name.
    const RemoteFileLoadVO requests[] = {
        {.remotePath = REMOTE, .localPath = "ovu/../../escaped.png"},
        {.remotePath = REMOTE, .localPath = "..\\escaped.amr", .downType = RemoteFileLoadVO::USER_FILE},
        {.remotePath = REMOTE, .localPath = ""},
        {.remotePath = REMOTE, .localPath = "a", .updateVO = entry},
        {.remotePath = "Market/music/../../../../../escaped", .localPath = "a"},
        {.remotePath = "Market/music/a.mp3", .localPath = "../escaped.mp3"},
        {.remotePath = "Market/music/a.mp3", .localPath = "a", .ver = "/../../../../../../x"},
        {.remotePath = QString(300, 'x'), .localPath = "a"},
    };
    // Looks from one level above the storage, so a file that got out of it would show up in the
    // comparison.
    const auto home = inStorage("..");
    const auto before = filesBelow(home);
    for (const auto& request : requests) {
        download(request);
        expectStopped();
    }
    EXPECT_THAT(device.takeUncaughtErrors(), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(filesBelow(home), before);
}

TEST_F(Download, StopsAtTheEndOfTheExchangeWhenCancelled) {
    server.hold(COMMAND);
    fetch();
    core.sendNotification(CoreConst::CANCEL_DOWNLOAD);
    server.release(COMMAND);
    device.settle();
    expectStopped();
    // The exchange under way is still taken in full, with its three chunks, and no further request
    // follows. The next fetch goes on from there.
    EXPECT_EQ(fileSize(inStorage(TEMP)), 3 * CHUNK);

    fetch();
    expectArrived();
}

TEST_F(Download, IsNotResentAfterAReloginOnceCancelled) {
    server.failNext(COMMAND, Fault::Close, 1);
    fetch();
    // Comes while the link is down and the request waits to be sent again, so the new login must
    // not bring it back.
    core.sendNotification(CoreConst::CANCEL_DOWNLOAD);
    device.advance(3s);
    EXPECT_THAT(askedOffsets(), ElementsAre(0));
    expectStopped();

    fetch();
    expectArrived();
}

TEST_F(Download, LeavesNothingUnderTheFinalNameWhenTheDiskFills) {
    // The larger files fill the disk while chunks are still coming.
    const std::pair<qsizetype, rlim_t> cases[] = {
        {100'000, 1'000}, {100'000, 20'000}, {100'000, 99'999}, {3'000'000, 1'500'000}, {3'000'000, 2'999'999}};
    for (const auto& [size, room] : cases) {
        SCOPED_TRACE(room);
        file = content(size);
        server.files().add(REMOTE, file);
        fetchWithRoomFor(room);
        expectStopped();

        fetch();
        expectArrived();
    }
}

TEST_F(Download, WritesTheChunksOfTheExchangeThatStartsAgainAfterTheLastWriteFailed) {
    fetchWithRoomFor(99'999);
    // The last chunk, from 96,504 on, is the one that does not fit, so the file is begun again at
    // 0. That exchange brings 48,252 bytes, which fit and must be written although the write
    // before them failed.
    EXPECT_THAT(askedOffsets(), ElementsAre(0, 3 * CHUNK, 6 * CHUNK, 0));
    EXPECT_EQ(fileSize(inStorage(TEMP)), 3 * CHUNK);
    expectStopped();
}

TEST_F(Download, FailsWhenTheFileCannotTakeItsFinalName) {
    // The temp file lies in another folder and can be written, so the failure comes at the final
    // name.
    writeFile(inStorage("ovu/cache"), "a file where the folder should be");
    fetch();
    expectStopped();
}

TEST_F(Download, IsRefusedWithoutSpaceWhileARunningRequestKeepsTheGateway) {
    const auto& alerts = record(WorldConst::ALERT_SHOW);
    // The held request keeps the busy state up, so the refusal happens while something else is
    // still running.
    server.hold(CmdStr::GET_BOSS_PARAM);
    sendRequest(Intent::Ask, Topic<DataResultVO>{"other"}, {CmdStr::GET_BOSS_PARAM, "TENDRELVER"});
    Global::setDocument(device.directories().documents);
    const auto leftover = joinPath(Global::document(), "ovu/Market/record/old.amr");
    writeFile(leftover, "old");

    // 0.3 times 1,073,741,824 is 322,122,547.2, so this is the first whole number of bytes that is
    // not below the limit. One byte less is refused, and exactly this much is accepted further
    // down.
    constexpr qint64 THREE_TENTHS_GIB = 322'122'548;
    device.freeBytes = THREE_TENTHS_GIB - 1;
    Global::isSwitching = true;
    fetch();
    EXPECT_FALSE(Global::isSwitching);
    EXPECT_FALSE(pathExists(leftover));
    ASSERT_THAT(alerts, SizeIs(1));
    EXPECT_THAT(alerts[0].str, HasText("空间严重不足"));
    // The refused download must not lift a lock that the other request still needs. That is why
    // its ending is checked after the release.
    EXPECT_TRUE(Global::isBusy);
    server.release(CmdStr::GET_BOSS_PARAM);
    device.settle();
    expectStopped();

    device.freeBytes = THREE_TENTHS_GIB;
    fetch();
    expectArrived();
}

TEST_F(Download, FreesWhatUnfinishedDownloadsLeftBeforeItRefusesForRoom) {
    constexpr qint64 MIB = 1 << 20;
    const auto& alerts = record(WorldConst::ALERT_SHOW);
    // Recordings that stated 150 MB, of which the server sent all but a byte.
    const auto leaveUnfinished = [this] {
        for (int age = 0; age < 3; ++age) {
            QFile temp(inStorage(QString("ovu/promise/1/R%1-1.amr.000.tmp").arg(age)));
            writeFile(temp.fileName(), {});
            temp.open(QIODevice::ReadWrite);
            // Gives the file its size without writing 150 MB of content.
            temp.resize(150'000'000 - 1);
            // R0 is the newest and R2 the oldest, which decides what goes first.
            temp.setFileTime(device.now().addDays(-age), QFile::FileModificationTime);
            writeFile(temp.fileName() + ".total", "150000000");
        }
    };
    const auto unfinishedLeft = [this] {
        QStringList left = storedFiles();
        left.removeIf([](const QString& file) { return !file.startsWith("ovu/promise/"); });
        return left;
    };
    // The three leftovers take about 429 MiB. On 700 MiB the newest can stay, on 400 MiB all must
    // go, and 300 MiB is 314,572,800 bytes, below the 322,122,548 needed even when empty.
    const std::tuple<qint64, bool, QStringList> cases[] = {
        {700 * MIB, true, {"ovu/promise/1/R0-1.amr.000.tmp", "ovu/promise/1/R0-1.amr.000.tmp.total"}},
        {400 * MIB, true, {}},
        {300 * MIB, false, {}},
    };
    for (const auto& [volume, arrives, left] : cases) {
        SCOPED_TRACE(volume / MIB);
        leaveUnfinished();
        device.volumeBytes = volume;
        fetch();
        EXPECT_THAT(unfinishedLeft(), ElementsAreArray(left));
        removePath(inStorage("ovu/promise"));
        if (arrives) {
            EXPECT_THAT(alerts, IsEmpty());
            expectArrived();
        } else {
            EXPECT_THAT(alerts, SizeIs(1));
            expectStopped();
        }
    }

    // Room that only the others' leftovers took, for the size that the server states.
    leaveUnfinished();
    device.volumeBytes = 600 * MIB;
    bendAnswers([](Answer& answer) {
        // The rows and the end packet must state the same total, or the download would begin again
        // over the difference.
        for (auto& row : answer.rowPackets)
            row[1] = 420 * MIB;
        answer.endPacket[1] = 420 * MIB;
    });
    fetch();
    EXPECT_THAT(unfinishedLeft(), IsEmpty());
    // All bytes of the real file came, but they fall far short of the 420 MiB stated, so the
    // download still ends as failed.
    EXPECT_EQ(fileSize(inStorage(TEMP)), file.size());
    expectStopped();
}

TEST_F(Download, RefusedWithoutSpaceGivesUpTheSwitchThatWaitsForIt) {
    struct WaitingScreen final : ScreenBaseMediator {
        WaitingScreen() : ScreenBaseMediator("WaitingScreen") {}
        // Never reports ready, so the batch stays open until something abandons it.
        void prepare(const ScreenEntry&) override {}
    };
    const MediatorClass waiting{.create = [](const QString&) -> std::shared_ptr<ScreenBaseMediator> {
        return std::make_shared<WaitingScreen>();
    }};
    auto& batch = core.registerProxy<PrepareViewProxy>();
    batch.setViews({screenEntry({.mediatorClass = waiting})});
    batch.doPrepare();
    Global::isSwitching = true;
    // Recorded from here on, after the preparation has begun, so the list holds just the unlocking
    // that the refusal causes.
    const auto& locks = record(WorldConst::SET_MODAL);

    Global::setDocument(device.directories().documents);
    device.freeBytes = 0;
    fetch();
    EXPECT_THAT(batch.views(), IsEmpty());
    EXPECT_THAT(locks, ElementsAre(false));
    EXPECT_FALSE(Global::isSwitching);
}

} // namespace
} // namespace tendrel
