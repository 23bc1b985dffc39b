#include "support/TestRuntime.h"

#include <QFile>

namespace tendrel {
namespace {

struct Time : Test {
    TestRuntime device;
    Scope scope;
    QStringList calls;

    Callback note(const QString& name) {
        return [this, name] { calls << name + '@' + QString::number(device.elapsed().count()); };
    }
};

TEST_F(Time, RunsEachKindOfCallWhenItIsDueAndEndsThemWithTheirOwner) {
    device.setInterval(scope, 40ms, note("interval"));
    device.delayedCall(scope, 50ms, note("delayed"));
    device.afterFrames(scope, 2, note("frames"));
    device.setTimeout(scope, 10ms, note("cancelled")).cancel();
    device.post(scope, note("posted"));
    device.advance(100ms);
    scope.clear();
    device.advance(1s);

    EXPECT_THAT(calls, ElementsAre("posted@0", "frames@32", "interval@40", "delayed@50", "interval@80"));
    EXPECT_TRUE(device.isIdle());
}

TEST_F(Time, PausesTweensAndDelayedCallsButNotTimers) {
    double progress = 0;
    device.tween(
        scope, {.duration = 320ms, .ease = QEasingCurve::Linear}, [&](double value) { progress = value; },
        note("tween"));
    device.delayedCall(scope, 200ms, note("delayed"));
    device.setTimeout(scope, 200ms, note("timer"));

    device.advance(160ms);
    device.pauseTweens();
    device.advance(1600ms);
    EXPECT_DOUBLE_EQ(progress, 0.5);
    device.resumeTweens();
    device.advance(1s);

    EXPECT_EQ(progress, 1);
    EXPECT_THAT(calls, ElementsAre("timer@200", "delayed@1800", "tween@1920"));
}

TEST_F(Time, GoesOnAfterACallAndThenItsErrorListenerHaveThrown) {
    device.uncaughtError.connect(scope, [] { throw Error("second"); });
    device.post(scope, [] { throw std::logic_error("first"); });
    device.post(scope, note("next"));
    device.settle();

    EXPECT_THAT(device.takeUncaughtErrors(), ElementsAre(HasText("first")));
    EXPECT_THAT(calls, ElementsAre("next@0"));
}

TEST(DeploymentFile, IsReadOrNamesWhatIsWrong) {
    const QTemporaryDir folder;
    int files = 0;
    const auto read = [&](const QByteArray& server) {
        // A name of its own each time, since QSettings remembers a file by its size and time.
        QFile file(folder.filePath(QString("%1-deployment.ini").arg(++files)));
        file.open(QFile::WriteOnly);
        file.write("[admin]\nsuperUserNumber=1\n[server]\nhost=h\nclientSeed=1\n" + server);
        file.close();
        return Deployment::read(file.fileName());
    };
    const auto names = [&](const char* key, const char* problem) {
        return ThrowsMessage<Error>(AllOf(HasSubstr("deployment.ini"), HasSubstr(key), EndsWith(problem)));
    };

    EXPECT_THAT([&] { Deployment::read(folder.filePath("deployment.ini")); },
                names("host", "is missing, as the file cannot be read"));
    EXPECT_THAT([&] { read("password=\nserverSeed=2"); }, names("\"password\" of [server]", "is empty"));
    EXPECT_THAT([&] { read("serverSeed=2"); }, names("\"password\" of [server]", "is missing"));
    EXPECT_THAT([&] { read("password=p\nserverSeed=2\nport=70000"); }, names("port", "is not a valid number"));

    const Deployment complete = read("password=a,b\nserverSeed=3000000007");
    EXPECT_EQ(complete.password, "a,b");
    EXPECT_EQ(complete.serverSeed, 3000000007U);
}

} // namespace
} // namespace tendrel
