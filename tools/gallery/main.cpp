#include "gallery/Scene.h"
#include "platform/display/Stage.h"
#include "support/TestApplication.h"

#include <QProcess>
#include <QThread>

#include <deque>
#include <list>

namespace tendrel::gallery {
namespace {

constexpr auto ONE_SCENE = "--scene";
constexpr auto SCALES = "--scales";
/// Phones run at such scales, so every screen is also looked at there.
const QStringList FRACTIONAL_SCALES{"1.5", "1.75"};
/// A phone's shape, in points.
constexpr QSizeF PHONE{Stage::WIDTH, 568};

bool play(const QString& folder, const QString& name) {
    try {
        Scenes::all().at(name)(Camera(folder, name));
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return false;
    }
    return !UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

/// One scene's pictures, on a screen of that size in pixels, or on the one that TENDREL_SCREEN names.
struct Shot {
    QString folder;
    QString scene;
    QString screen;
};

/// As many scenes at once as the machine's builds may use.
int parallelScenes() {
    const int level = qEnvironmentVariableIntValue("CMAKE_BUILD_PARALLEL_LEVEL");
    return level > 0 ? level : QThread::idealThreadCount();
}

/// The app's state is process-wide, so each scene is played by a child process.
bool playAll(std::deque<Shot> shots) {
    const int total = int(shots.size());
    int failed = 0;
    std::list<std::pair<Shot, std::unique_ptr<QProcess>>> running;
    while (!shots.empty() || !running.empty()) {
        while (!shots.empty() && int(running.size()) < parallelScenes()) {
            Shot shot = std::move(shots.front());
            shots.pop_front();
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (!shot.screen.isEmpty())
                environment.insert("TENDREL_SCREEN", shot.screen);
            child->setProcessEnvironment(environment);
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            child->start(QCoreApplication::applicationFilePath(), {shot.folder, ONE_SCENE, shot.scene});
            running.emplace_back(std::move(shot), std::move(child));
        }
        for (auto each = running.begin(); each != running.end();) {
            QProcess& child = *each->second;
            if (child.state() != QProcess::NotRunning && !child.waitForFinished(10)) {
                ++each;
                continue;
            }
            // Waiting in turns counts as timing out, which is no failure of the child.
            const bool isDone = child.error() != QProcess::FailedToStart &&
                                child.exitStatus() == QProcess::NormalExit && child.exitCode() == EXIT_SUCCESS;
            qInfo("%s%s%s", qUtf8Printable(each->first.scene),
                  qUtf8Printable(each->first.screen.isEmpty() ? QString() : " on " + each->first.screen),
                  isDone ? "" : " FAILED");
            failed += !isDone;
            each = running.erase(each);
        }
    }
    qInfo("%d scenes played, %d failed", total, failed);
    return total > 0 && failed == 0;
}

/// The screen of a phone at that many pixels a point, or nothing for a text that is no such scale.
std::optional<QString> screenAt(const QString& scale) {
    bool isNumber = false;
    const double pixels = scale.toDouble(&isNumber);
    if (!isNumber || pixels < 1 || pixels > 4)
        return std::nullopt;
    const QSize screen = (PHONE * pixels).toSize();
    return QString("%1x%2").arg(screen.width()).arg(screen.height());
}

/// Each scene on the screen that TENDREL_SCREEN names, into the folder, unless only scales are asked for; and at each
/// scale into a folder of its own: "1.5x", "1.75x".
std::optional<std::deque<Shot>> shotsOf(const QString& folder, const QString& filter, bool withScreen,
                                        const QStringList& scales) {
    std::deque<Shot> shots;
    for (const auto& [name, scene] : Scenes::all()) {
        if (!name.contains(filter))
            continue;
        if (withScreen)
            shots.push_back({folder, name});
        for (const QString& scale : scales) {
            const auto screen = screenAt(scale);
            if (!screen) {
                qCritical("A scale is a number of pixels a point from 1 to 4, not \"%s\"", qUtf8Printable(scale));
                return std::nullopt;
            }
            const QString subfolder = QDir(folder).filePath(scale + 'x');
            QDir().mkpath(subfolder);
            shots.push_back({subfolder, name, *screen});
        }
    }
    return shots;
}

} // namespace
} // namespace tendrel::gallery

int main(int argc, char** argv) {
    using namespace tendrel::gallery;
    const tendrel::TestApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith('-')) {
        qCritical("Usage: tendrel-gallery FOLDER [FILTER] [--scales 1.5,1.75,2]\n"
                  "Writes pictures of the controls and screens whose names contain FILTER: into FOLDER on the screen\n"
                  "that TENDREL_SCREEN names, and into FOLDER/1.5x and FOLDER/1.75x at those pixels a point. With\n"
                  "--scales, only at each of those scales, into FOLDER/1.5x and so on.");
        return EXIT_FAILURE;
    }
    const QString folder = arguments.takeFirst();
    if (arguments.value(0) == ONE_SCENE)
        return play(folder, arguments.value(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
    QStringList scales = FRACTIONAL_SCALES;
    const auto asked = arguments.indexOf(SCALES);
    if (asked >= 0) {
        scales = arguments.value(asked + 1).split(',', Qt::SkipEmptyParts);
        arguments.remove(asked, std::min<qsizetype>(2, arguments.size() - asked));
    }
    const auto shots = shotsOf(folder, arguments.value(0), asked < 0, scales);
    return shots && playAll(*shots) ? EXIT_SUCCESS : EXIT_FAILURE;
}
