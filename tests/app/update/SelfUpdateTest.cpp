#include "app/update/AutoInstallMediator.h"
#include "app/update/DownloadMark.h"
#include "app/update/LoadingBarMediator.h"
#include "components/extensions/OvuAllExtension.h"
#include "framework/settings/TendrelConfigProxy.h"
#include "framework/transfer/DownloadBounds.h"
#include "platform/io/Files.h"
#include "server/commands/Parameters.h"
#include "server/commands/Releases.h"
#include "shared/util/Patience.h"
#include "support/Parent.h"
#include "support/RecordingContext.h"

namespace tendrel {
namespace {

using standin::Releases;
using standin::WebResponse;

constexpr QColor UPDATE_BACKDROP{0xF0, 0x45, 0x17};

struct SelfUpdate : AppTest {
    SelfUpdate() {
        server.state<standin::Parameters>().values["TENDRELVER"] = "9999";
        installer.answer("apk_name_function", Runtime::applicationId());
    }

    void startUpdate() {
        parent.submitNumber(School::ONE_CHILD_PHONE);
        EXPECT_THAT(parent.toasts(), Contains("检查到新版本，需要更新"));
        parent.advance(1s);
    }

    void answerWith(const WebResponse& response) {
        server.http().route(Releases::INSTALL_PATH, [response](const standin::WebRequest&) { return response; });
    }

    /// The package states its size, sends 1 KiB and falls silent; by then the free space is `freeLater`.
    void refuseForRoom(qint64 stated, qint64 freeLater) {
        answerWith({.body = QByteArray(2'000, 'x'),
                    .headers = {{"Content-Length", QString::number(stated)}},
                    .cutAfter = 1'024,
                    .stalls = true});
        startUpdate();
        ASSERT_TRUE(parent.waitUntil([&] { return !pathExists(package) || fileSize(package) == 1'024; }));
        parent.freeBytes = freeLater;
        parent.advance(DownloadBounds::WINDOW);
        EXPECT_THAT(parent.toasts(), Contains("下载安装包出错"));
        EXPECT_THAT(parent.openedUrls, IsEmpty());
        expectLoginToGoOn();
    }

    bool installs() {
        return parent.waitUntil([&] { return parent.exited; });
    }

    /// Nothing is left of the update, and the desktop takes taps.
    void expectLoginToGoOn() {
        ASSERT_TRUE(parent.waitUntil([&] { return !server.requests(TendrelCmdStr::QRY_USER_BY_TEL).empty(); }));
        parent.advance(2s);
        EXPECT_THAT(parent.screen(), Not(""));
        EXPECT_TRUE(stage().gpuRoot().isTouchable() && stage().overlay().isTouchable());
        EXPECT_THAT(parent.findAll<LoadingBar>(), IsEmpty());
        EXPECT_NE(stage().color(), UPDATE_BACKDROP);
        EXPECT_FALSE(pathExists(package));
        EXPECT_FALSE(parent.exited);
    }

    RecordingContext& installer = RecordingContext::install(OvuAllExtension::EXTENSION);
    const QString package = joinPath(parent.directories().documents, "ovu/Tendrel.apk");
    const QUrl downloadPage = server.http().url("/tendrelapk");
};

TEST_F(SelfUpdate, RunsFromTheVersionCheckToTheInstaller) {
    writeFile(package, QByteArray(1'000'000, 'x'));
    startUpdate();
    ASSERT_TRUE(installs());

    EXPECT_TRUE(parent.shows("100%"));
    EXPECT_TRUE(readFile(package) == server.state<Releases>().package);
    const QStringList calls = installer.takeCalls();
    ASSERT_THAT(calls, Not(IsEmpty()));
    EXPECT_EQ(calls.last(), "apk_execute_function(" + package + ", com.tarvo.fileprovider)");
    EXPECT_EQ(readFile(DownloadMark::path()), "0");
    EXPECT_EQ(Facade::core().retrieveProxy<TendrelConfigProxy>()->getValue("hadDownload"), "1");
    EXPECT_THAT(server.requests(TendrelCmdStr::QRY_USER_BY_TEL), IsEmpty());
}

TEST_F(SelfUpdate, BlocksInputBehindItsBarUntilTheDownloadFails) {
    answerWith({.body = QByteArray(1000, 'x'), .cutAfter = 456, .stalls = true});
    startUpdate();
    ASSERT_TRUE(parent.waitUntil([&] { return parent.shows("46%"); }));
    EXPECT_FALSE(stage().gpuRoot().isTouchable() || stage().overlay().isTouchable());

    parent.advance(1min);
    EXPECT_THAT(parent.openedUrls, ElementsAre(downloadPage));
    expectLoginToGoOn();
}

TEST_F(SelfUpdate, GivesTheLoginButtonsPlaceBackAfterAFailure) {
    answerWith({.body = QByteArray(1000, 'x'), .cutAfter = 500, .stalls = true});
    parent.submitNumber("13900009999").advance(1s);
    ASSERT_TRUE(parent.waitUntil([&] { return parent.shows("50%"); }));
    EXPECT_FALSE(parent.shows("loginBtn"));

    parent.advance(1min);
    EXPECT_THAT(parent.toasts(), Contains("账号不存在或已停用"));
    EXPECT_TRUE(parent.shows("loginBtn"));
}

TEST_F(SelfUpdate, GoesOnWithTheLoginWhenThePackageTrickles) {
    // 50 MB stated, 1 KiB at once, then a byte now and then: each is soon enough to keep a connection alive.
    answerWith({.body = QByteArray(2'000, 'x'),
                .headers = {{"Content-Length", "52428800"}},
                .cutAfter = 1'024,
                .trickles = true});
    parent.submitNumber(School::ONE_CHILD_PHONE);
    // The download starts as the backdrop turns red, a second after the version check.
    for (int waited = 0; waited < 2'000 && stage().color() != UPDATE_BACKDROP; ++waited)
        parent.advance(1ms);
    ASSERT_EQ(stage().color(), UPDATE_BACKDROP);
    const Duration start = parent.elapsed();
    ASSERT_TRUE(parent.waitUntil([&] { return fileSize(package) == 1'024; }));
    for (const qint64 trickled : {1'025, 1'026, 1'027}) {
        parent.advance(9s);
        server.http().trickle();
        ASSERT_TRUE(parent.waitUntil([&] { return fileSize(package) == trickled; }));
    }
    parent.advance(start + DownloadBounds::WINDOW - parent.elapsed() - 1ms);
    EXPECT_TRUE(parent.shows("0%"));
    EXPECT_TRUE(pathExists(package));

    parent.advance(1ms);
    EXPECT_THAT(parent.openedUrls, ElementsAre(downloadPage));
    expectLoginToGoOn();
}

TEST_F(SelfUpdate, GivesUpAPackageThatItsPaceCannotBringWhileAPersonWaits) {
    // Just above the least rate, as a slow or lying server sends it: the whole would take about half an hour.
    constexpr qsizetype PIECE = 17'000;
    constexpr Duration PAUSE = 25s;
    answerWith({.body = QByteArray(1'000'000, 'x'), .cutAfter = 1'024, .trickles = true, .trickleSize = PIECE});
    startUpdate();
    ASSERT_TRUE(parent.waitUntil([&] { return fileSize(package) == 1'024; }));
    const Duration start = parent.elapsed();
    // Until a window has gone by, the pace is not yet known.
    parent.advance(PAUSE);
    server.http().trickle();
    ASSERT_TRUE(parent.waitUntil([&] { return fileSize(package) == 1'024 + PIECE; }));
    EXPECT_THAT(parent.openedUrls, IsEmpty());

    parent.advance(PAUSE);
    server.http().trickle();
    ASSERT_TRUE(parent.waitUntil([&] { return !parent.openedUrls.isEmpty(); }));
    EXPECT_LT(parent.elapsed() - start, Patience::INPUT_LOCK);
    EXPECT_THAT(parent.openedUrls, ElementsAre(downloadPage));
    expectLoginToGoOn();
}

TEST(UpdatePace, IsJudgedByWhatCameSoFarAndNeverLastsBeyondItsTime) {
    constexpr qint64 TOTAL = 1'000'000;
    const struct {
        qint64 received;
        Duration elapsed;
        bool inTime;
    } cases[] = {
        {1, 29s, true},         // too soon to judge
        {100'000, 30s, true},   // whole at 300 s
        {99'999, 30s, false},   // a little later
        {0, 1min, false},       // nothing has come
        {999'999, 299s, true},  // nearly there
        {999'999, 300s, false}, // out of time
        {TOTAL, 10min, true},   // whole, whenever
    };
    for (const auto& [received, elapsed, inTime] : cases)
        EXPECT_EQ(canFinishInTime(received, TOTAL, elapsed, 5min), inTime) << received << " in " << elapsed.count();
    // An answer that has not yet said how large it is.
    EXPECT_TRUE(canFinishInTime(0, 0, 299s, 5min));
    EXPECT_FALSE(canFinishInTime(0, 0, 300s, 5min));
}

TEST_F(SelfUpdate, DeletesAPackageLongerThanItStatesAsSoonAsItRunsPast) {
    // The body keeps coming, so only its stated size can end it before the connection falls silent.
    const QByteArray pieces = "7d0\r\n" + QByteArray(2'000, 'x') + "\r\n";
    answerWith(
        {.body = pieces, .headers = {{"Transfer-Encoding", "chunked"}, {"Content-Length", "1000"}}, .stalls = true});
    startUpdate();
    ASSERT_TRUE(parent.waitUntil([&] { return parent.toasts().contains("下载安装包出错"); }));
    EXPECT_THAT(parent.openedUrls, IsEmpty());
    expectLoginToGoOn();
}

TEST_F(SelfUpdate, GoesOnWithTheLoginWhenThePackageWouldNotFitFromTheStart) {
    refuseForRoom(qint64(20) << 30, qint64(8) << 30);
}

TEST_F(SelfUpdate, GoesOnWithTheLoginWhenThePackageNoLongerFits) {
    refuseForRoom(50'000'000, DownloadBounds::SPARE_BYTES + 1'000'000);
}

TEST_F(SelfUpdate, NeverTakesAnErrorPageForThePackage) {
    parent.settings().installPassword = "bad";
    startUpdate();
    expectLoginToGoOn();
    EXPECT_THAT(parent.openedUrls, ElementsAre(downloadPage));
}

TEST_F(SelfUpdate, DeletesAPackageWithoutAStatedSize) {
    answerWith({.body = "1\r\nx\r\n0\r\n\r\n", .headers = {{"Transfer-Encoding", "chunked"}, {"Content-Length", ""}}});
    startUpdate();
    expectLoginToGoOn();
    EXPECT_THAT(parent.toasts(), Contains("下载安装包出错"));
}

TEST_F(SelfUpdate, DeletesThePackageOfAnotherApp) {
    installer.answer("apk_name_function", "com.example.other");
    startUpdate();
    expectLoginToGoOn();
    EXPECT_THAT(parent.toasts(), Contains("下载安装包出错"));
    EXPECT_THAT(installer.takeCalls(), Not(Contains(HasText("apk_execute_function"))));
}

TEST_F(SelfUpdate, CountsAMarkThatIsNoNumberAsZero) {
    writeFile(DownloadMark::path(), "many");
    startUpdate();
    ASSERT_TRUE(installs());
    EXPECT_EQ(readFile(DownloadMark::path()), "1");
}

TEST_F(SelfUpdate, CanBeIgnoredAfterTwoFruitlessDownloads) {
    writeFile(DownloadMark::path(), "2");
    startUpdate();
    EXPECT_THAT(parent.texts(), IsSupersetOf({"更新提示", "app有新版本"}));
    parent.tap("忽略");
    expectLoginToGoOn();
    EXPECT_EQ(readFile(DownloadMark::path()), "0");
    EXPECT_THAT(server.http().requests(), IsEmpty());
}

TEST_F(SelfUpdate, CanBeLeftToTheBrowserAfterTwoFruitlessDownloads) {
    writeFile(DownloadMark::path(), "2");
    startUpdate();
    parent.tap("下载更新").advance(2s);
    EXPECT_THAT(parent.openedUrls, ElementsAre(downloadPage));
    EXPECT_EQ(parent.screen(), "");
    EXPECT_EQ(readFile(DownloadMark::path()), "2");
}

TEST_F(SelfUpdate, DownloadsWhateverTheMarkSaysOnceThePermissionIsGranted) {
    writeFile(DownloadMark::path(), "2");
    parent.launch().filePermission = false;
    startUpdate();
    EXPECT_TRUE(installs());
}

TEST_F(SelfUpdate, GivesUpAfterThreeRefusalsOfThePermission) {
    parent.launch().filePermission = parent.grantsPermission = false;
    startUpdate();
    expectLoginToGoOn();
    EXPECT_EQ(parent.permissionRequests, 3);
}

} // namespace
} // namespace tendrel
