/*
 * Checks the flow record file from the trace call down to the bytes on disk. Two message cores
 * feed the same file, and a test reads it back or looks at its size. The clock is fixed, so whole
 * lines can be compared.
 */
#include "shared/util/Trace.h"

#include "framework/trace/FlowRecordProxy.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"
#include "shared/stores/EncryptTool.h"
#include "shared/stores/PlayerDAO.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

struct Trace : Test {
    Trace() {
        Global::logPath = "tendrel/";
        Global::setNowDate({{2025, 1, 5}, {10, 3, 7}});
    }

    void start() { startTrace(background, Facade::core()); }
    QString written() const { return fromGbk(readFile(path).value()); }

    // Must stay above path, whose initializer asks the device for its directories.
    TestRuntime device;
    Facade& background = Facade::getInstance(CoreConst::BACKGROUND);
    const QString path = joinPath(device.directories().documents, "ovu/tendrel/flowRecord.txt");
};

TEST_F(Trace, TakesTheRecordsOfBothCoresInOrder) {
    trace("before the start");
    start();
    trace("连接", "mark", -2);
    background.sendNotification(CoreConst::FLOW_RECORD, {.cmd = "step"});
    Global::debug = false;
    trace("switched off");

    // A missing mark is written as null and a missing number as 0. The lines traced before the
    // start and with debug off are absent.
    EXPECT_EQ(written(), "2025-1-5-10:3:7 连接 mark -2\r\n2025-1-5-10:3:7 step null 0\r\n");
}

TEST_F(Trace, IsRotatedByTheLineThatTakesItPastItsLimit) {
    const QByteArray line = "2025-1-5-10:3:7 a b 0\r\n";
    const QString rotated = joinPath(device.directories().documents, "ovu/records/tendrel/flowRecord_2025051037.txt");
    // Leaves room for exactly one line: the first brings the file to MAX_SIZE and stays, the
    // second goes past it and causes the rotation.
    writeFile(path, QByteArray(FlowRecordProxy::MAX_SIZE - line.size(), '.'));
    start();

    trace("a", "b");
    EXPECT_FALSE(pathExists(rotated));
    trace("a", "b");
    EXPECT_EQ(fileSize(rotated), FlowRecordProxy::MAX_SIZE + line.size());

    background.sendNotification(CoreConst::FLOW_RECORD, {.cmd = "a", .mark = "b"});
    EXPECT_EQ(readFile(path), line);
}

TEST_F(Trace, StaysOffWhenItsFileCannotBeOpened) {
    // A folder under the file's name makes opening it fail.
    QDir().mkpath(path);
    start();
    EXPECT_FALSE(Facade::core().hasCommand(CoreConst::FLOW_RECORD));
}

TEST_F(Trace, NamesWhatIsDoneToAnAccountButNotItsPassword) {
    device.settings().passwordKey = "Key";
    start();
    PlayerDAO accounts;
    accounts.insert({.operId = "12", .userName = "ann", .password = "hush"});
    accounts.findPlayerByUsername("ann");

    EXPECT_THAT(written(),
                AllOf(HasText("insert"), Not(HasText("hush")), Not(HasText(EncryptTool::encyptRC4("hush")))));
}

} // namespace
} // namespace tendrel
