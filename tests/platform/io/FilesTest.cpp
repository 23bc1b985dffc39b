/*
 * Checks file operations on a test runtime's storage folder: paths stay below their root, writes,
 * copies and moves that fail leave the old content whole, and removal does not follow links.
 * Streams are checked for writing through at once, and background jobs for reporting on the main
 * thread or, once stopped, not at all. Several tests also list the folder afterwards, so that a
 * leftover temporary file would show.
 */
#include "platform/io/Files.h"

#include "platform/io/BackgroundJob.h"
#include "platform/io/FileStream.h"
#include "support/FullDisk.h"
#include "support/TestRuntime.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>

namespace tendrel {
namespace {

struct Files : Test {
    QString at(const QString& path) const { return joinPath(device.directories().storage, path); }

    TestRuntime device;
};

TEST_F(Files, NoPathLeavesItsRoot) {
    const QDir root("/data/app");
    // Any ".." part is refused, even in "a/../b", which would stay inside. A backslash separates
    // parts like a slash, and a path that comes down to the root itself is refused as well.
    for (const QString path : {"..", "../x", "a/../../x", "a/../b", "a\\..\\..\\x", "/../x", "", "/", "./."})
        EXPECT_FALSE(resolveInside(root, path)) << qPrintable(path);
    // System calls end a path at a null character, so the path opened would differ from the one
    // checked.
    EXPECT_FALSE(resolveInside(root, QString("a") + QChar::Null));

    // A leading slash does not make the path absolute; it is taken below the root.
    EXPECT_EQ(resolveInside(root, "/etc//./passwd"), "/data/app/etc/passwd");
    // Only a part that is exactly ".." climbs, so a name that merely begins with dots is kept.
    EXPECT_EQ(resolveInside(root, "a\\..b...c"), "/data/app/a/..b...c");
}

TEST_F(Files, ARewriteNeverTouchesTheOldContent) {
    ASSERT_TRUE(writeFile(at("a/b/settings"), "old"));
    FileStream reader;
    ASSERT_TRUE(reader.open(at("a/b/settings"), FileMode::Read));

    ASSERT_TRUE(writeFile(at("a/b/settings"), "new"));

    // The reader opened the file before the rewrite and still sees the old content, so the new one
    // must come as another file put in its place, not be written over the old.
    EXPECT_EQ(reader.readRest(), "old");
    EXPECT_EQ(readFile(at("a/b/settings")), "new");
    EXPECT_THAT(filesBelow(at("a")), ElementsAre("b/settings"));
}

TEST_F(Files, ARewriteOrCopyThatFindsTheDiskFullKeepsTheOldContentWhole) {
    // Small files are written from a buffer, large ones straight through; either may find no room at the end.
    for (const qsizetype size : {163, 16 * 1024 + 1, 300'000}) {
        SCOPED_TRACE(size);
        const QByteArray old = "old settings";
        const QByteArray replacement(size, 'n');
        writeFile(at("settings"), old);
        writeFile(at("source"), replacement);
        // With no room the first byte fails, and with size - 1 only the last does, when nearly all
        // has been written.
        for (const rlim_t room : {rlim_t(0), rlim_t(size - 1)}) {
            // The limit ends with each round of the loop, so the files for the next size can be
            // written again.
            const FullDisk full(room);
            EXPECT_FALSE(writeFile(at("settings"), replacement));
            EXPECT_FALSE(copyFile(at("source"), at("settings")));
        }
        EXPECT_EQ(readFile(at("settings")), old);
        EXPECT_THAT(filesBelow(at("")), UnorderedElementsAre("settings", "source"));
    }
}

TEST_F(Files, AMoveReplacesItsTargetUnlessItFails) {
    writeFile(at("from"), "new");
    writeFile(at("deep/to"), "old");

    EXPECT_FALSE(moveFile(at("missing"), at("deep/to")));
    EXPECT_EQ(readFile(at("deep/to")), "old");
    // "deep/to" is a file and cannot hold another. The failed move must leave its source, which
    // the next move still needs.
    EXPECT_FALSE(moveFile(at("from"), at("deep/to/below a file")));
    EXPECT_TRUE(moveFile(at("from"), at("deep/to")));
    EXPECT_EQ(readFile(at("deep/to")), "new");
    EXPECT_FALSE(pathExists(at("from")));
}

TEST_F(Files, RemovingAFolderSparesWhatItsLinksPointTo) {
    writeFile(at("kept/file"), "x");
    writeFile(at("gone/file"), "x");
    QFile::link(at("kept"), at("gone/link"));
    QFile::link(at("kept"), at("link"));

    // The first removal meets a link inside the folder, the second is given a link itself. Both
    // links go, and the folder they point to stays.
    EXPECT_TRUE(removePath(at("gone")));
    EXPECT_TRUE(removePath(at("link")));
    EXPECT_THAT(filesBelow(at("")), ElementsAre("kept/file"));
}

TEST_F(Files, AStreamWritesThroughAtItsPosition) {
    writeFile(at("file"), "abcdef");
    FileStream stream;
    // Update keeps the existing content: writing at 4 replaces "ef" and lengthens the file to 7
    // bytes. The stream is still open when the file is read back, so nothing may wait in a buffer.
    ASSERT_TRUE(stream.open(at("file"), FileMode::Update) && stream.seek(4) && stream.write("XYZ"));
    EXPECT_EQ(readFile(at("file")), "abcdXYZ");

    ASSERT_TRUE(stream.open(at("file"), FileMode::Append) && stream.write("!"));
    // Append starts at the end, so one byte after the 7 gives 8.
    EXPECT_EQ(stream.position(), 8);

    // On Linux this device refuses all writes as if the disk were full, and the write itself must
    // report that.
    ASSERT_TRUE(stream.open("/dev/full", FileMode::Update));
    EXPECT_FALSE(stream.write("lost"));
}

TEST_F(Files, ABackgroundCopyReportsOnTheMainThreadAndMayStartTheNext) {
    const QByteArray content(600'000, 'x');
    writeFile(at("from"), content);
    BackgroundJob job;
    std::vector<std::pair<bool, QString>> results;

    job.copyFile(at("from"), at("deep/to"), [&](bool copied, const QString& failure) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        // The job is started again from its own report. The second result must come after this
        // handler has returned, or it would stand first in `results`.
        job.copyFile(at("missing"), at("deep/to"), [&](bool copiedAgain, const QString& failureAgain) {
            results.emplace_back(copiedAgain, failureAgain);
        });
        results.emplace_back(copied, failure);
    });

    ASSERT_TRUE(device.waitUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(Pair(true, ""), Pair(false, "No such file or directory")));
    // The failed second copy had the same target and must not have harmed it.
    EXPECT_TRUE(readFile(at("deep/to")) == content);
}

TEST_F(Files, AJobThatIsReplacedOrDestroyedIsStoppedAndNeverReports) {
    const auto untilStopped = [](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition is never true, so only a stop request ends this wait; a job that was not
        // stopped would hang here.
        return std::condition_variable_any().wait(lock, stop, [] { return false; });
    };
    const auto neverCalled = [](bool) { ADD_FAILURE(); };

    auto job = std::make_unique<BackgroundJob>();
    job->start(untilStopped, neverCalled);
    // Starting again stops the first job, and reset() below stops the second by destroying it.
    // Each time, settle() gives a report that was wrongly sent the chance to arrive.
    job->start(untilStopped, neverCalled);
    device.settle();
    job.reset();
    device.settle();
}

} // namespace
} // namespace tendrel
