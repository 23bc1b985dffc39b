#include "shared/util/StorageCleanUp.h"

#include "platform/io/Files.h"
#include "shared/util/MyUtils.h"
#include "support/TestRuntime.h"

namespace tendrel::MyUtils {
namespace {

constexpr qint64 MIB = 1 << 20;

/// A device on which each picture book takes 1 GiB.
struct BookShelfRuntime : TestRuntime {
    qint64 freeSpace(const QString&) const override {
        return freeBytes - filesBelow(packagedPath("book")).size() * 1024 * MIB;
    }
};

struct StorageCleanUp : Test {
    /// Files named by their age in days.
    void fill(const QString& folder, int count) const {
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
    device.freeBytes = (5 * 1024 + 100) * MIB;

    checkFolderSize();

    EXPECT_THAT(left("game"), ElementsAre("icon.png"));
    EXPECT_THAT(left("Market/video"), ElementsAre("0"));
    EXPECT_THAT(left("book/pictureBook_load"), ElementsAre("0", "1"));
}

} // namespace
} // namespace tendrel::MyUtils
