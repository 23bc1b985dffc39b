#include "framework/switching/AppLayoutUtils.h"
#include "journeys/walk/Recovery.h"
#include "journeys/walk/Texts.h"
#include "journeys/walk/Walker.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Xml.h"
#include "shared/util/Patience.h"

#include <QProcess>

namespace tendrel::walk {
namespace {

constexpr auto SEED_VARIABLE = "TENDREL_WALK_SEED";
constexpr auto STEPS_VARIABLE = "TENDREL_WALK_STEPS";
constexpr int USUAL_STEPS = 200;

std::vector<quint32> seeds() {
    if (qEnvironmentVariableIsSet(SEED_VARIABLE))
        return {qEnvironmentVariable(SEED_VARIABLE).toUInt()};
    return {2, 4, 8};
}

int stepCount() {
    return qEnvironmentVariableIsSet(STEPS_VARIABLE) ? qEnvironmentVariableIntValue(STEPS_VARIABLE) : USUAL_STEPS;
}

QStringList damagedSettings(const Directories& roots) {
    QStringList damaged;
    for (const QString& root : {roots.storage, roots.documents}) {
        for (const QString& name : filesBelow(root)) {
            const auto content = [&] { return readFile(joinPath(root, name)).value_or(QByteArray()); };
            if (name.endsWith(".bad") || (name.endsWith("parentConfig.ovu") && !Json::parse(fromGbk(content()))) ||
                (name.endsWith("default2.ini") && !XmlElement::parse(QString::fromUtf8(content()))))
                damaged.append(name);
        }
    }
    return damaged;
}

/// Whatever lies beside the two roots, and what an absurd path has left in any folder above them.
QStringList strayFiles(const Directories& roots) {
    QDir folder = QFileInfo(roots.storage).dir();
    QStringList stray = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    stray.removeOne(QDir(roots.storage).dirName());
    stray.removeOne(QDir(roots.documents).dirName());
    while (folder.cdUp())
        stray += folder.entryList({QString("*%1*").arg(ESCAPED_FILE)});
    return stray;
}

/// Whether the screens take touches, as far as the app decides it: neither an input lock nor the update's bar holds
/// them.
bool takesTouches() {
    return stage().gpuRoot().isTouchable() && AppLayoutUtils::gpuLayer().isTouchable();
}

void walk(quint32 seed, Walker::Server server, const char* test) {
    std::cout << "To replay this walk: " << SEED_VARIABLE << '=' << seed << " journeys-tests --gtest_filter='*" << test
              << "*'" << std::endl;
    Walker walker(seed, server);
    Parent& parent = walker.parent();
    const Directories& roots = parent.directories();
    const QStringList packaged = filesBelow(roots.application);
    // So that a file with a relative path counts as a stray one.
    QDir::setCurrent(QFileInfo(roots.storage).path());

    bool hasEnded = false;
    // When input was last seen on, between two steps, and how long the next step was: a lock began within it.
    Duration lastFree = parent.elapsed();
    Duration stepAfterFree{};
    for (int step = 0; step < stepCount() && !hasEnded; ++step) {
        const Duration stepStart = parent.elapsed();
        walker.step();
        if (takesTouches()) {
            lastFree = parent.elapsed();
        } else {
            if (lastFree == stepStart)
                stepAfterFree = parent.elapsed() - stepStart;
            // Nothing switches input off for longer than a person bears.
            ASSERT_LE(parent.elapsed() - lastFree - stepAfterFree, Patience::INPUT_LOCK) << "Input stays off";
        }
        // Nothing that the server sends, or a person does, ends the app with an error.
        ASSERT_THAT(parent.takeUncaughtErrors(), IsEmpty());
        hasEnded = parent.exited;
        ASSERT_THAT(damagedSettings(roots), IsEmpty());
    }

    if (hasEnded) {
        std::cout << "The app has ended." << std::endl;
    } else {
        walker.calmDown();
        EXPECT_TRUE(comesBackToALoadedScreen(parent, walker.brokenCommand()));
    }
    EXPECT_THAT(damagedSettings(roots), IsEmpty());
    EXPECT_THAT(strayFiles(roots), IsEmpty());
    EXPECT_EQ(filesBelow(roots.application), packaged);
}

struct RandomWalk : TestWithParam<quint32> {};

TEST_P(RandomWalk, BreaksNothing) {
    walk(GetParam(), Walker::Server::Erratic, "BreaksNothing");
}

TEST_P(RandomWalk, LosesOnlyTheScreensOfACommandThatAlwaysFails) {
    walk(GetParam(), Walker::Server::OneBroken, "LosesOnlyTheScreens");
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomWalk, ValuesIn(seeds()), PrintToStringParamName());

TEST(RandomWalkReplay, TakesTheSameStepsAndSeesTheSameScreens) {
    std::array<QProcess, 2> runs;
    for (QProcess& run : runs) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(SEED_VARIABLE, "6");
        environment.insert(STEPS_VARIABLE, "60");
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=*BreaksNothing*", "--gtest_print_time=0"});
    }
    for (QProcess& run : runs)
        ASSERT_TRUE(run.waitForFinished(-1));

    const auto first = runs[0].readAllStandardOutput().toStdString();
    EXPECT_THAT(first, HasSubstr("\n60. at "));
    EXPECT_EQ(runs[1].readAllStandardOutput().toStdString(), first);
}

} // namespace
} // namespace tendrel::walk
