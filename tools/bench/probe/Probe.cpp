// Preloaded into a Qt Quick program, so that the program itself needs no hooks. For each frame it prints the time and
// whether an item of the class TENDREL_PROBE_CLASS was in it. Each line "X Y" of the standard input is a click.

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace tendrel::bench {
namespace {

bool shows(const QQuickItem& item, const QByteArray& className) {
    if (!item.isVisible() || item.opacity() == 0)
        return false;
    return QByteArray(typeid(item).name()).contains(className) || item.inherits(className) ||
           std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return shows(*child, className); });
}

void reportFrame(const QQuickWindow& window) {
    const std::chrono::nanoseconds time = std::chrono::steady_clock::now().time_since_epoch();
    std::cout << time.count() << ' ' << shows(*window.contentItem(), qgetenv("TENDREL_PROBE_CLASS")) << std::endl;
}

void click(QQuickWindow& window) {
    QPointF place;
    if (!(std::cin >> place.rx() >> place.ry()))
        return QCoreApplication::exit();
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, place, place, window.mapToGlobal(place), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(&window, &event);
    }
}

/// Waits for the program's window, and then steps out of the way of its events.
class WindowFinder final : public QObject {
public:
    WindowFinder() : QObject(qApp) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow*>(receiver) : nullptr;
        if (!window)
            return false;
        qApp->removeEventFilter(this);
        connect(window, &QQuickWindow::frameSwapped, this, [window] { reportFrame(*window); });
        auto* input = new QSocketNotifier(fileno(stdin), QSocketNotifier::Read, window);
        connect(input, &QSocketNotifier::activated, this, [window] { click(*window); });
        return false;
    }
};

void attach() {
    new WindowFinder;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(attach)

} // namespace tendrel::bench
