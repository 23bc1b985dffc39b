#include "app/startup/Tendrel.h"
#include "app/state/MyTools.h"
#include "components/theme/MyTheme.h"
#include "framework/assets/AssetTool.h"
#include "framework/switching/Placeholders.h"
#include "framework/switching/SwitchScreenProxy.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/io/Files.h"
#include "platform/messaging/Facade.h"
#include "shared/names/CoreConst.h"
#include "shared/state/Global.h"
#include "support/TestDevice.h"

#include <QCoreApplication>
#include <QProcess>

namespace tendrel {
namespace {

const QString BEFORE_THE_CONTEXT = "start\nset path complete注册核心功能\n启动系统通知\n启动完成\n初始化cpu渲染层\n";

bool reachesFirstScreen(TestDevice& device) {
    return device.waitUntil([] { return Global::isFirstSwitch; });
}

TEST(Startup, LogsItsStepsAndEndsOnTheFirstScreen) {
    TestDevice device;
    Tendrel::launch();
    Facade& core = Facade::core();
    EXPECT_FALSE(core.hasCommand(WorldConst::SWITCH_SCREEN));

    ASSERT_TRUE(reachesFirstScreen(device));
    EXPECT_EQ(switchScreenProxy().gpuStack().length(), 1);
    EXPECT_EQ(switchScreenProxy().cpuStack().length(), 1);
    EXPECT_FALSE(core.hasCommand(WorldConst::CONFIG_WORLD_MODEL));

    core.sendNotification(CoreConst::HIDE_STARUP_INFOR);
    EXPECT_THAT(device.texts(), Not(Contains(HasText("start"))));
    core.sendNotification(CoreConst::SHOW_STARUP_INFOR);
    EXPECT_THAT(device.texts(),
                Contains(HasText(BEFORE_THE_CONTEXT + "初始化gpu渲染层\n注册界面显示模块\n切换首页\n")));
}

TEST(Startup, ShowsTheLaunchPictureAndTheLogAcrossTheScreenWhileItKeepsAskingForTheGpuContext) {
    TestDevice device({1080, 1920});
    device.settle();
    stage().setContextLost(true);
    Tendrel::launch();
    device.advance(5s);
    EXPECT_THAT(device.texts(), ElementsAre(BEFORE_THE_CONTEXT));
    EXPECT_EQ(device.the<Image>().stageBounds(), QRectF(0, 0, 320, 568));
    const QRectF log = device.the<TextField>().stageBounds();
    EXPECT_EQ(log.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(log.width(), 320);
    EXPECT_TRUE(device.the<Image>().texture());

    stage().setContextLost(false);
    device.advance(300ms);
    ASSERT_TRUE(reachesFirstScreen(device));

    stage().contextCreated.emit();
    EXPECT_EQ(stage().gpuRoot().numChildren(), 4);
}

TEST(Startup, StartsTheLogicalClockBeforeAnythingReadsIt) {
    TestDevice device;
    const QDateTime launched = device.now();
    Tendrel::launch();
    device.startTime = launched.addDays(-3);
    EXPECT_EQ(Global::nowDate(), launched);
}

TEST(Startup, ShowsAnUncaughtErrorInPlaceOfTheLog) {
    TestDevice device;
    device.settle();
    stage().setContextLost(true);
    Tendrel::launch();
    device.guard([] { throw Error("坏了"); });
    EXPECT_THAT(device.texts(),
                ElementsAre(AllOf(HasText("坏了\n"), HasText("StartupTest.cpp"), Not(HasText("启动")))));
    device.takeUncaughtErrors();
}

TEST(Startup, SaysWhichAssetKeepsTheFirstScreenFromOpening) {
    TestDevice device;
    Tendrel::launch();
    AssetTool::assetsMap[CleanCpuMediator::NAME] = {{.path = "lost.png", .type = AssetsType::BMP}};
    EXPECT_THAT(device.texts(), ElementsAre("ovu/lost.png does not exist"));
}

TEST(Startup, ScalesTheLayersToTheScreenWithoutRounding) {
    TestDevice device({1080, 1920});
    Tendrel::launch();
    ASSERT_TRUE(reachesFirstScreen(device));
    EXPECT_NEAR(MyTools::standHeight, 568.8889, 1e-4);
    EXPECT_DOUBLE_EQ(Global::heightScale, 3.375);

    auto& mark = MyTools::popupLayout->add<Sprite>();
    mark.setSize(320, 10);
    EXPECT_EQ(mark.stageBounds(), QRectF(0, 0, 320, 10));
}

TEST(Executable, SaysAllThatItsDeploymentLacksAndNothingElse) {
    const QTemporaryDir home;
    const QString file = home.filePath("deployment.ini");
    const QString packaged = QCoreApplication::applicationDirPath() + "/../share/tendrel/deployment.ini";
    const QStringList required = {"\"host\"", "\"password\"", "\"clientSeed\"", "\"serverSeed\"",
                                  "\"superUserNumber\""};
    struct Case {
        /// Where TENDREL_DEPLOYMENT points; empty for the packaged file.
        QString setting;
        std::optional<QByteArray> content;
        QString named;
        QStringList said;
    };
    const Case cases[] = {
        {file, "", file, required},
        {"", std::nullopt, packaged, required},
        {file,
         "[server]\nhost=127.0.0.1\npassword=abcdefgh\nclientSeed=1\nserverSeed=\n",
         file,
         {"\"serverSeed\" of [server] is empty", "\"superUserNumber\" of [admin] is missing"}},
        {home.path(), std::nullopt, home.path(), {"is a folder, not a file"}},
    };
    for (const auto& [setting, content, named, said] : cases) {
        ASSERT_TRUE(!content || writeFile(file, *content));
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TENDREL_DEPLOYMENT", setting);
        environment.insert("TENDREL_HOME", home.path());
        // As in a container or a login without a session: nothing that Qt could warn about is to be heard.
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", home.path());

        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QCoreApplication::applicationDirPath() + "/tendrel", {});
        ASSERT_TRUE(app.waitForFinished());
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(app.exitCode(), 0);
        const QString told = QString::fromUtf8(app.readAllStandardError());
        EXPECT_TRUE(told.startsWith("The deployment settings file " + QDir::cleanPath(named))) << told.toStdString();
        for (const QString& part : said)
            EXPECT_THAT(told, HasText(part));
        EXPECT_THAT(told, AllOf(HasText("TENDREL_DEPLOYMENT"), Not(HasText("abcdefgh"))));
    }
}

TEST(Startup, HasTheAppsThemeInPlaceOnceTheFirstScreenOpens) {
    TestDevice device;
    Tendrel::launch();
    ASSERT_TRUE(reachesFirstScreen(device));
    const MyTheme app;
    for (const char* style : {MyTheme::MINI_TAB, MyTheme::ALPHA_TAB}) {
        const auto& tab = stage().gpuRoot().add<ToggleButton>("一周", style);
        EXPECT_EQ(tab.height(), app.button(style).height) << style;
        EXPECT_NE(tab.height(), Theme().button(style).height) << style;
    }
}

} // namespace
} // namespace tendrel
