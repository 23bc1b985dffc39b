#include "platform/runtime/DeviceRuntime.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    try {
        tendrel::DeviceRuntime runtime;
        return runtime.run();
    } catch (const tendrel::Error& error) {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
}
