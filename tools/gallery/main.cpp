#include "gallery/Scene.h"
#include "support/TestApplication.h"

#include <QProcess>

namespace tendrel::gallery {
namespace {

constexpr auto ONE_SCENE = "--scene";

bool play(const QString& folder, const QString& name) {
    try {
        Scenes::all().at(name)(Camera(folder, name));
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return false;
    }
    return !UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

/// The app's state is process-wide, so each scene is played by a child process.
bool playAll(const QString& folder, const QString& filter) {
    int played = 0;
    int failed = 0;
    for (const auto& [name, scene] : Scenes::all()) {
        if (!name.contains(filter))
            continue;
        const bool isDone = QProcess::execute(QCoreApplication::applicationFilePath(), {folder, ONE_SCENE, name}) == 0;
        qInfo("%s%s", qUtf8Printable(name), isDone ? "" : " FAILED");
        ++played;
        failed += !isDone;
    }
    qInfo("%d scenes played, %d failed", played, failed);
    return played > 0 && failed == 0;
}

} // namespace
} // namespace tendrel::gallery

int main(int argc, char** argv) {
    using namespace tendrel::gallery;
    const tendrel::TestApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith('-')) {
        qCritical("Usage: tendrel-gallery FOLDER [FILTER]\n"
                  "Writes pictures of the controls and screens whose names contain FILTER into FOLDER.");
        return EXIT_FAILURE;
    }
    const QString& folder = arguments.first();
    const bool isDone =
        arguments.value(1) == ONE_SCENE ? play(folder, arguments.value(2)) : playAll(folder, arguments.value(1));
    return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
}
