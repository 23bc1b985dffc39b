#include "app/update/AutoInstallMediator.h"
#include "app/update/CheckTendrelVersionCommand.h"
#include "app/update/Distribution.h"
#include "app/update/InstallAppCommand.h"
#include "components/extensions/OvuAllExtension.h"
#include "platform/io/Files.h"
#include "shared/names/TendrelConst.h"
#include "shared/state/Global.h"
#include "support/LoggedLines.h"
#include "support/RecordingContext.h"
#include "support/TestLink.h"

namespace tendrel {
namespace {

struct DistributionService : Test, TestLink {
    DistributionService() {
        device.settings().distributionUrl = "http://apps.example/store/";
        TendrelConst::API_KEY = "k&1";
        TendrelConst::AND_APP_ID = "app";
    }
};

TEST_F(DistributionService, HasAnUpdateWhenItsBuildIsBeyondTheLastPartOfTheVersion) {
    const struct {
        const char* local;
        const char* newest;
        bool due;
    } cases[] = {{"2.3.15", "16", true}, {"2.3.15", "15", false}, {"2.3.15", "2.3.16", false},
                 {"2.3.9", "10", true},  {"15", "16", true},      {"2.3.15", "", false},
                 {"2.3.", "1", true},    {"2.b", "9", false},     {"", "x", true}};
    for (const auto& [local, newest, due] : cases)
        EXPECT_EQ(Distribution::isUpdateDue(local, newest), due) << local << " against " << newest;

    for (QString* needed : {&TendrelConst::API_KEY, &TendrelConst::AND_APP_ID, &device.settings().distributionUrl}) {
        const QString value = std::exchange(*needed, {});
        EXPECT_FALSE(Distribution::isUpdateDue("1.0.1", "2"));
        *needed = value;
    }
}

TEST_F(DistributionService, IsAddressedBelowItsUrlWhateverTheParametersHold) {
    EXPECT_EQ(Distribution::packageUrl().toString(QUrl::FullyEncoded),
              "http://apps.example/store/apiv1/app/install?_api_key=k%261&aId=app&password=abc");

    TendrelConst::API_KEY = "key";
    core.registerMediator<AutoInstallMediator>();
    core.sendNotification(TendrelConst::APPLY_IOS_INSTALL);
    EXPECT_EQ(device.openedUrls.value(0).toString(QUrl::FullyEncoded),
              "itms-services://?action=download-manifest&url="
              "https%3A%2F%2Fapps.example%2Fstore%2Fapiv1%2Fapp%2Fplist%3FaId%3D%26_api_key%3Dkey");
}

struct Installer : Test, TestLink {
    static constexpr Topic<QString> RESULT{"result"};

    Installer() { core.registerCommand<InstallAppCommand>(CoreConst::INSTALL_APP_COMMAND); }

    void install(const QString& type, bool needExit = false) {
        core.sendNotification(CoreConst::INSTALL_APP_COMMAND, {type, "new.apk", RESULT, {}, needExit, "provider"});
    }

    std::vector<QString>& results = record(RESULT);
};

TEST_F(Installer, SucceedsOnlyWhenThatVeryPackageWasInstalled) {
    auto& native = RecordingContext::install(OvuAllExtension::EXTENSION);
    native.answer("apk_name_function", "our.app");
    for (const char* level : {"success;our.app", "success", "success;their.app", "failure;our.app"}) {
        install("M");
        native.status.emit("OTHER", "success;our.app");
        native.status.emit("INSTALL_COMPLETE", level);
        native.status.emit("INSTALL_COMPLETE", level);
    }
    EXPECT_THAT(results, ElementsAre("success", "false", "false", "false"));
    EXPECT_FALSE(device.exited);
}

TEST_F(Installer, TriesWithoutTheProviderWhenThatFormThrows) {
    auto& native = RecordingContext::install(OvuAllExtension::EXTENSION);
    native.answerWith("apk_execute_function", [](const QVariantList& arguments) -> QVariant {
        return arguments.size() == 1 ? "started" : throw Error("Too many arguments");
    });
    install("M");
    EXPECT_THAT(native.takeCalls().mid(2),
                ElementsAre("apk_execute_function(new.apk, provider)", "apk_execute_function(new.apk)"));
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Installer, FailsWithoutTheExtensionAndEndsTheAppOnlyForAManualInstall) {
    install("X", true);
    install("A", true);
    EXPECT_THAT(results, ElementsAre("false"));
    EXPECT_FALSE(device.exited);

    install("M", true);
    EXPECT_THAT(results, ElementsAre("false", "false"));
    EXPECT_TRUE(device.exited);
    EXPECT_TRUE(Global::isUserExit);
}

struct ChartFiles : Test, TestLink {
    ChartFiles() { core.registerCommand<CheckTendrelVersionCommand>(TendrelConst::CHECK_AGENTAPP_VERSION); }

    /// Gives the last caption.
    QString check() {
        const int& completions = count(CoreConst::BOOT_COMPLETE);
        core.sendNotification(TendrelConst::CHECK_AGENTAPP_VERSION);
        EXPECT_TRUE(device.waitUntil([&] { return completions == 1; }));
        return captions.back();
    }

    static QString stored(const QString& file = {}) { return joinPath(Global::appDocument(), "ovu/amcharts/" + file); }

    std::vector<QString>& captions = record(CoreConst::STARTUP_STEP_BEGIN);
};

TEST_F(ChartFiles, AreCopiedOnlyWhenTheirVersionIsNew) {
    EXPECT_EQ(check(), "初始化本地素材") << "with nothing to copy";
    package("amcharts/OVUChart.ver", "1");
    package("amcharts/lines/chart.js", "first");
    EXPECT_EQ(check(), "初始化本地素材");

    package("amcharts/lines/chart.js", "second");
    EXPECT_EQ(check(), "版本检查！");
    EXPECT_EQ(readFile(stored("lines/chart.js")), "first");

    package("amcharts/OVUChart.ver", "2");
    EXPECT_EQ(check(), "更新本地素材");
    EXPECT_EQ(readFile(stored("lines/chart.js")), "second");
}

TEST_F(ChartFiles, AreCopiedAgainAfterAFailedCopy) {
    for (const char* file : {"OVUChart.ver", "blocked/a.js", "z.js"})
        package(QString("amcharts/") + file, "1");
    writeFile(stored("blocked"), "a file where a folder is needed");
    const QStringList lines = linesLoggedBy([this] { check(); }, QtDebugMsg);
    EXPECT_THAT(filesBelow(stored()), UnorderedElementsAre("blocked", "z.js"));
    EXPECT_THAT(lines, Contains("拷贝出错Cannot make the folder " + stored("blocked")));

    removePath(stored("blocked"));
    check();
    EXPECT_THAT(filesBelow(stored()), UnorderedElementsAre("OVUChart.ver", "blocked/a.js", "z.js"));
}

TEST_F(Installer, AnswersEachTypeOnItsOwnWithoutTheExtension) {
    const struct {
        const char* type;
        std::vector<QString> results;
        bool exits;
    } cases[] = {{"X", {}, false}, {"A", {"false"}, false}, {"M", {"false"}, true}};
    for (const auto& [type, expected, exits] : cases) {
        install(type, true);
        EXPECT_EQ(std::exchange(results, {}), expected) << type;
        EXPECT_EQ(std::exchange(device.exited, false), exits) << type;
    }
}

} // namespace
} // namespace tendrel
