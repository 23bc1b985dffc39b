/*
 * Owns the window and the tree of display objects shown in it, and connects both to the runtime.
 * Mouse events go on to the touch router, back and escape keys to the latest holder or else to the
 * runtime's listeners, and window states to the background flag. One stage is installed at a time
 * for stage() to return, from early in its constructor to the end of its destructor.
 */
#include "platform/display/Stage.h"

#include "platform/display/TouchRouter.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeFolder.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace tendrel {
namespace {

constexpr QSize PHONE{640, 1136};
constexpr double MONITOR_SHARE = 0.85;

Stage* installed = nullptr;

QSize defaultScreenSize() {
    if (const QSize requested = Runtime::requestedScreenSize(); requested.isValid())
        return requested;
    // With 1920 by 1080 available at ratio 1, the share is 1632 by 918, and the phone's shape
    // fitted into it is 517 by 918.
    const QScreen& monitor = *QGuiApplication::primaryScreen();
    return PHONE.scaled(monitor.availableSize() * monitor.devicePixelRatio() * MONITOR_SHARE, Qt::KeepAspectRatio);
}

} // namespace

/// Turns the window's events into touches, key events and the lifecycle.
class Stage::Window final : public QQuickWindow {
public:
    explicit Window(Stage& stage) : stage_(stage), touches_(stage) {
        const auto followState = [this] {
            runtime().setInBackground(windowStates().testFlag(Qt::WindowMinimized) ||
                                      QGuiApplication::applicationState() == Qt::ApplicationSuspended);
        };
        connect(this, &QWindow::windowStateChanged, this, followState);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, followState);
        connect(this, &QQuickWindow::sceneGraphInitialized, this, [&stage] { stage.setContextLost(false); });
        connect(this, &QQuickWindow::sceneGraphInvalidated, this, [&stage] { stage.setContextLost(true); });
    }

    TouchRouter& touches() { return touches_; }

private:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Refused, so that Qt sends the first finger again as the mouse.
            event->ignore();
            return false;
        case QEvent::TouchCancel:
            // Qt goes on to release that mouse, which must not count as a tap.
            touches_.cancel();
            return QQuickWindow::event(event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // The window's items get the mouse before the router does. The event counts as handled
            // whatever they made of it.
            QQuickWindow::event(event);
            touches_.follow(static_cast<QMouseEvent&>(*event));
            return true;
        case QEvent::KeyPress:
            return raiseBackKey(static_cast<const QKeyEvent&>(*event)) || QQuickWindow::event(event);
        default:
            return QQuickWindow::event(event);
        }
    }

    // Returns whether the press was used up. A holder takes it without the listeners hearing of
    // it; otherwise a listener claims it through defaultPrevented, and an unclaimed press goes on
    // to Qt.
    bool raiseBackKey(const QKeyEvent& pressed) {
        if (pressed.key() != Qt::Key_Back && pressed.key() != Qt::Key_Escape)
            return false;
        if (stage_.offerBackKey())
            return true;
        KeyEvent key{.code = pressed.key() == Qt::Key_Back ? KeyEvent::BACK : KeyEvent::ESCAPE};
        runtime().guard([&] { runtime().keyDown.emit(key); });
        return key.defaultPrevented;
    }

    Stage& stage_;
    TouchRouter touches_;
};

Stage& stage() {
    if (!installed)
        throw Error("There is no stage");
    return *installed;
}

// Must run before the QGuiApplication is constructed, since Qt reads the context sharing attribute
// at that point.
void Stage::prepareProcess() {
    prepareRuntimeFolder();
    // One thread runs everything, drawing included.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The web view needs it.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

Stage::Stage(QSize screenSize)
    : screenSize_(screenSize.isValid() ? screenSize : defaultScreenSize()), window_(std::make_unique<Window>(*this)),
      root_(std::make_unique<Sprite>()) {
    // Set before the tree is built, so that objects created below can already reach the stage.
    installed = this;
    const double pixelRatio = window_->devicePixelRatio();
    // Qt sizes windows in logical units: 640 by 1136 pixels at ratio 2 need a window of 320 by
    // 568. The root's inverse scale makes one unit inside it one screen pixel again.
    const QSize windowSize = screenSize_ / pixelRatio;
    window_->setTitle("Tendrel");
    window_->resize(windowSize);
    // Equal minimum and maximum sizes keep the user from resizing the window, as screenSize_ is
    // not updated here.
    window_->setMinimumSize(windowSize);
    window_->setMaximumSize(windowSize);
    setColor(0xF6F6F6);

    root_->setParentItem(window_->contentItem());
    root_->setScale(1 / pixelRatio);
    // Qt Quick paints later siblings over earlier ones, so the order of these calls puts the
    // overlay on top. The classic root stays in pixels, while the other two are scaled to points.
    gpuRoot_ = &root_->add<Sprite>();
    classicRoot_ = &root_->add<Sprite>();
    overlay_ = &root_->add<Sprite>();
    gpuRoot_->setScale(pixelsPerPoint());
    overlay_->setScale(pixelsPerPoint());

    window_->show();
    window_->requestActivate();
}

Stage::~Stage() {
    // Disposed first, so that every object takes its leave while the stage is still whole.
    root_->disposeChildren();
    // Objects put off with deleteLater go now, while the window and stage() still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    root_.reset();
    // Destroying the window can still emit signals such as sceneGraphInvalidated, whose handler
    // would reach into a stage that is half gone.
    window_->disconnect(window_.get());
    qGuiApp->disconnect(window_.get());
    window_.reset();
    installed = nullptr;
}

QColor Stage::color() const {
    return window_->color();
}

void Stage::setColor(const QColor& color) {
    window_->setColor(color);
}

void Stage::lockPortrait() {
    window_->reportContentOrientationChange(Qt::PortraitOrientation);
}

void Stage::requestContext() {
    // Which signal to emit is decided when the posted call runs, so a context lost in between is
    // reported as failed.
    runtime().post(*this, [this] { (contextLost_ ? contextFailed : contextCreated).emit(); });
}

QString Stage::driverInfo() const {
    if (contextLost_)
        return "Disposed";
    const auto api = window_->rendererInterface()->graphicsApi();
    return api == QSGRendererInterface::Software ? "Software" : api == QSGRendererInterface::OpenGL ? "OpenGL" : "GPU";
}

Subscription Stage::afterRender(const Owner& owner, Callback call) {
    return runtime().afterFrames(owner, 1, std::move(call));
}

void Stage::letSettle(const DisplayObject& object) {
    window_->touches().settle(object);
}

Duration Stage::settledAt(const DisplayObject& object) const {
    return window_->touches().settledAt(object);
}

Subscription Stage::holdBackKey(const Owner& owner, Callback back) {
    auto holder = std::make_shared<BackKeyHolder>();
    holder->owner = owner.lifetime();
    holder->back = std::move(back);
    // Ended holders are swept here and in offerBackKey, so ending one need not touch the list.
    std::erase_if(backKeyHolders_, [](const auto& each) { return !each->isActive(); });
    backKeyHolders_.push_back(holder);
    return Subscription(holder);
}

bool Stage::offerBackKey() {
    // Swept before choosing, so that the key reaches the newest holder still active and not one
    // that has ended.
    std::erase_if(backKeyHolders_, [](const auto& each) { return !each->isActive(); });
    if (backKeyHolders_.empty())
        return false;
    // Held, since the call may end it and add another.
    const auto latest = backKeyHolders_.back();
    runtime().guard([&] { latest->back(); });
    return true;
}

QQuickWindow& Stage::window() const {
    return *window_;
}

} // namespace tendrel
