// The least that a Qt Quick app with a text field can be: the reference for the app's launch time and memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

constexpr auto WINDOW = R"(
    import QtQuick
    import QtQuick.Controls.Basic
    Window {
        width: 640
        height: 1136
        visible: true
        TextField { placeholderText: "手机号码" }
    })";

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(WINDOW);
    return engine.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
