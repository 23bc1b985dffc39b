#include "support/TestApplication.h"

#include "platform/display/Stage.h"

#include <unistd.h>

#include <ctime>

namespace tendrel {
namespace {

int& prepareProcess(int& argc) {
    // TENDREL_TEST_PLATFORM=xcb draws with the GPU backend in a real window.
    const QByteArray platform = qgetenv("TENDREL_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? "offscreen" : platform);
    if (platform.isEmpty())
        qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_NO_GLIB", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("no_proxy", "*");
    // The web engine cannot sandbox itself as root, which is who runs the tests in a container.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("TZ", "CST-8");
    tzset();
    Stage::prepareProcess();
    return argc;
}

} // namespace

TestApplication::TestApplication(int& argc, char** argv) : QGuiApplication(prepareProcess(argc), argv) {}

} // namespace tendrel
