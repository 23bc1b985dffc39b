/*
 * Starts the app in a fixed order, process settings before the application object and the runtime
 * before the stage; a tendrel::Error from the runtime onwards is logged and becomes a failure exit
 * code.
 */
#include "app/startup/Tendrel.h"
#include "platform/display/Stage.h"
#include "platform/runtime/DeviceRuntime.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    tendrel::Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    try {
        tendrel::DeviceRuntime runtime;
        tendrel::Tendrel::prepare();
        tendrel::Stage stage;
        tendrel::Tendrel::launch();
        return runtime.run();
    } catch (const tendrel::Error& error) {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
}
