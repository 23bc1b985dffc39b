/*
 * Checks which files the storage clean-up deletes and which it leaves, using real files whose
 * names or paths tell the test what survived. `fill` and `leave` create files with chosen ages, a
 * clean-up function runs, and the remaining paths are compared with a list. Free space is
 * simulated by `BookShelfRuntime`, so the amount reported depends on `freeBytes` and on the books
 * still present, not on the disk.
 */
#include "shared/util/StorageCleanUp.h"

#include "platform/io/Files.h"
#include "shared/state/Global.h"
#include "shared/util/MyUtils.h"
#include "support/TestRuntime.h"

namespace tendrel::MyUtils {
namespace {

constexpr qint64 MIB = 1 << 20;

/// A device on which each picture book takes 1 GiB.
struct BookShelfRuntime : TestRuntime {
    // Counted anew on each call, so deleting a book raises the answer at once although its file
    // holds one byte. With 5220 MiB set and five books, 100 MiB are free; with two books left,
    // 3172 MiB are.
    qint64 freeSpace(const QString&) const override {
        return freeBytes - filesBelow(packagedPath("book")).size() * 1024 * MIB;
    }
};

struct StorageCleanUp : Test {
    /// Files named by their age in days.
    void fill(const QString& folder, int count) const {
        // The file named "0" is the newest. The date is set after the write, which would otherwise
        // reset it, and `setFileTime` needs an open file; Append opens it without emptying it.
        for (int age = 0; age < count; ++age) {
            QFile file(packagedPath(folder + u'/' + QString::number(age)));
            writeFile(file.fileName(), "x");
            file.open(QIODevice::Append);
            file.setFileTime(device.now().addDays(-age), QFile::FileModificationTime);
        }
    }
    static QStringList left(const QString& folder) { return filesBelow(packagedPath(folder)); }

    BookShelfRuntime device;
};

TEST_F(StorageCleanUp, WithSpaceLeftItOnlyThinsOutLogsAndRecordings) {
    fill("records", 11);
    fill("oral", 8);
    fill("Market/record", 2);
    fill("Market/video", 4);
    // There are no books here, so exactly 512 MiB are reported free.
    device.freeBytes = 512 * MIB;

    checkFolderSize();

    EXPECT_THAT(left("records"), ElementsAre("0", "1", "2", "3", "4"));
    EXPECT_THAT(left("oral"), SizeIs(8));
    EXPECT_THAT(left("Market/record"), IsEmpty());
    EXPECT_THAT(left("Market/video"), SizeIs(4));
}

TEST_F(StorageCleanUp, ShortOfSpaceItDeletesTheOldestUntilEnoughIsFree) {
    fill("game/saves", 1);
    writeFile(packagedPath("game/icon.png"), "x");
    fill("Market/video", 4);
    fill("book/pictureBook_load", 5);
    // Three remaining books would leave 2148 MiB free and two leave 3172 MiB, so the expected
    // result puts the stopping point between these amounts.
    device.freeBytes = (5 * 1024 + 100) * MIB;

    checkFolderSize();

    EXPECT_THAT(left("game"), ElementsAre("icon.png"));
    EXPECT_THAT(left("Market/video"), ElementsAre("0"));
    EXPECT_THAT(left("book/pictureBook_load"), ElementsAre("0", "1"));
}

TEST_F(StorageCleanUp, UnfinishedDownloadsKeepTheNewestLeftoversWithinTheirBoundsAndNothingElse) {
    const auto leave = [this](const QString& path, qint64 size, int age) {
        QFile file(joinPath(Global::requestFilePath(), path));
        writeFile(file.fileName(), {});
        // ReadWrite keeps the file open for both calls below. The resize must precede the date,
        // since changing the length also changes the modification time.
        file.open(QIODevice::ReadWrite);
        file.resize(size);
        file.setFileTime(device.now().addDays(-age), QFile::FileModificationTime);
    };
    const auto leaveAll = [&] {
        leave("tmpOVU/ovu/cache/a.png.000.tmp", 10 * MIB, 0);
        leave("tmpOVU/ovu/cache/a.png.000.tmp.total", 3, 0);
        // Expected to go although it is newer than R2: with a.png it would make 260 MiB, while R2
        // makes 11 MiB. An oversized leftover is thus passed over without ending the search for
        // smaller, older ones.
        leave("ovu/promise/1/R1-1.amr.000.tmp", 250 * MIB, 1);
        leave("ovu/promise/1/R1-1.amr.000.tmp.total", 3, 1);
        leave("ovu/promise/1/R2-1.amr.000.tmp", MIB, 2);
        leave("ovu/promise/1/R2-1.amr.000.tmp.total", 3, 2);
        leave("ovu/tmp/Market/music/a.mp3_*", MIB, 3);
        leave("ovu/promise/1/R3-1.amr.000.tmp", 300 * MIB, 4);
        leave("ovu/promise/1/R3-1.amr.000.tmp.total", 3, 4);
        // A `.total` without its `.tmp`, which none of the cases expects to survive.
        leave("ovu/promise/1/R4-1.amr.000.tmp.total", 3, 5);
        leave("ovu/promise/1/R0-1.amr", 10, 6);
        leave("tmpOVU/updateInfor.by", 10, 7);
        // Complete, and waiting to be installed.
        leave("tmpOVU/ovu/media/a.xml.3.tmp", 10, 8);
    };
    const QString resumedFile = joinPath(Global::requestFilePath(), "ovu/promise/1/R3-1.amr.000.tmp");
    const QStringList resumed{resumedFile};
    const QStringList alwaysKept{"ovu/promise/1/R0-1.amr", "tmpOVU/updateInfor.by", "tmpOVU/ovu/media/a.xml.3.tmp"};
    const QStringList keptWithin{"tmpOVU/ovu/cache/a.png.000.tmp", "tmpOVU/ovu/cache/a.png.000.tmp.total",
                                 "ovu/promise/1/R2-1.amr.000.tmp", "ovu/promise/1/R2-1.amr.000.tmp.total"};
    const std::tuple<const char*, std::function<void()>, QStringList> cases[] = {
        {"bound", [&] { boundUnfinishedDownloads(resumed); },
         keptWithin + QStringList{resumedFile, resumedFile + ".total"}},
        {"clean-up", [] { checkFolderSize(); }, keptWithin},
        {"clear", [&] { clearUnfinishedDownloads(resumed); }, {resumedFile, resumedFile + ".total"}},
    };
    for (const auto& [name, clean, kept] : cases) {
        SCOPED_TRACE(name);
        // Each case deletes some of the files, so the full set is laid out again before the next.
        leaveAll();
        clean();
        QStringList expected = alwaysKept;
        // `relativeFilePath` shortens the absolute `resumedFile` and returns paths that are
        // already relative unchanged, so both kinds can share a list.
        for (const QString& file : kept)
            expected.append(QDir(Global::requestFilePath()).relativeFilePath(file));
        EXPECT_THAT(filesBelow(Global::requestFilePath().path()), UnorderedElementsAreArray(expected));
    }
}

} // namespace
} // namespace tendrel::MyUtils
