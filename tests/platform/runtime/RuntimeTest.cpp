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

struct DeploymentFile : Test {
    QTemporaryDir folder;
    int files = 0;

    QString write(const QByteArray& content) {
        // A name of its own each time, since QSettings remembers a file by its size and time.
        const QString path = folder.filePath(QString("%1-deployment.ini").arg(++files));
        QFile file(path);
        file.open(QFile::WriteOnly);
        file.write(content);
        return path;
    }

    /// The lines between the message's first, which names the file, and its last, which says what to do.
    static QStringList problems(const QString& path) {
        try {
            Deployment::read(path);
        } catch (const Error& error) {
            const QStringList lines = error.message().split('\n');
            EXPECT_THAT(lines.front(), HasText(path));
            EXPECT_THAT(lines.back(), HasText("TENDREL_DEPLOYMENT"));
            QStringList keys;
            for (const QString& line : lines.mid(1, lines.size() - 2))
                keys << line.trimmed();
            return keys;
        }
        return {"read"};
    }
};

TEST_F(DeploymentFile, NamesEveryRequiredKeyThatIsMissingEmptyOrNoNumberAtOnce) {
    const auto all = [](const char* problem) {
        QStringList lines;
        for (const char* key : {"\"host\" of [server]", "\"password\" of [server]", "\"clientSeed\" of [server]",
                                "\"serverSeed\" of [server]", "\"superUserNumber\" of [admin]"})
            lines << QString("%1 %2").arg(key, problem);
        return lines;
    };
    const std::pair<QString, QStringList> cases[] = {
        {write(""), all("is missing")},
        {QCoreApplication::applicationDirPath() + "/../share/tendrel/deployment.ini", all("is empty")},
        {write("[server]\nhost=h\nport=70000\npassword=\nclientSeed=s3cret\n[admin]\nsuperUserNumber=1\n"),
         {"\"port\" of [server] is not a valid number", "\"password\" of [server] is empty",
          "\"clientSeed\" of [server] is not a valid number", "\"serverSeed\" of [server] is missing"}},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(problems(path), expected) << path.toStdString();
    EXPECT_THAT([&] { Deployment::read(cases[2].first); }, ThrowsMessage<Error>(Not(HasSubstr("s3cret"))));
}

TEST_F(DeploymentFile, SaysWhenThereIsNoFileToRead) {
    const std::pair<QString, const char*> cases[] = {
        {folder.path(), "is a folder, not a file"},
        {folder.filePath("deployment.ini"), "does not exist"},
    };
    for (const auto& [path, reason] : cases)
        EXPECT_THAT([&] { Deployment::read(path); },
                    ThrowsMessage<Error>(AllOf(HasSubstr((path + ' ' + reason).toStdString()),
                                               HasSubstr("TENDREL_DEPLOYMENT"), Not(HasSubstr("host")))));
}

TEST_F(DeploymentFile, IsReadWhenEveryRequiredKeyIsFilledIn) {
    const QString path =
        write("[server]\nhost=h\npassword=a,b\nclientSeed=1\nserverSeed=3000000007\n[admin]\nsuperUserNumber=1\n");
    const Deployment complete = Deployment::read(path);
    EXPECT_EQ(complete.password, "a,b");
    EXPECT_EQ(complete.serverSeed, 3000000007U);
    EXPECT_EQ(complete.port, 8830);
    EXPECT_EQ(complete.file, path);
}

} // namespace
} // namespace tendrel
