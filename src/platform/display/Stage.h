#pragma once

#include "platform/display/Sprite.h"
#include "platform/runtime/Scheduler.h"

#include <QColor>

namespace tendrel {

/// The app's window, with its three display trees. One exists at a time, and it needs a runtime.
class Stage final : public virtual Owner {
public:
    /// The width of the GPU layer and the overlay, in points.
    static constexpr double WIDTH = 320;

    /// Sets what Qt must know before the application object exists.
    static void prepareProcess();

    /// Without a size, the screen is what TENDREL_SCREEN asks for, or a phone shape that fits the monitor.
    explicit Stage(QSize screenSize = {});
    ~Stage() override;

    /// From back to front. The classic tree is measured in screen pixels, the other two in points.
    Sprite& gpuRoot() const { return *gpuRoot_; }
    Sprite& classicRoot() const { return *classicRoot_; }
    Sprite& overlay() const { return *overlay_; }

    QSize screenSize() const { return screenSize_; }
    double pixelsPerPoint() const { return screenSize_.width() / WIDTH; }
    /// In points.
    QSizeF size() const { return QSizeF(screenSize_) / pixelsPerPoint(); }

    QColor color() const;
    void setColor(const QColor& color);
    void lockPortrait();

    /// Answered in a later event, by `contextCreated` or `contextFailed`.
    void requestContext();
    /// Textures keep their pictures, so nothing has to be done when a lost context returns.
    void setContextLost(bool lost) { contextLost_ = lost; }
    /// What draws the window, for an error report.
    QString driverInfo() const;

    void start() { started_ = true; }
    void stop() { started_ = false; }
    /// Whether the GPU layer is started and has its context.
    bool canDraw() const { return started_ && !contextLost_; }
    /// Calls once the next frame has had its turn.
    Subscription afterRender(const Owner& owner, Callback call);

    /// What has just acted takes none of the rest of the taps in progress: the later taps of a double or triple tap,
    /// which come down where the one before lifted, and reach only what the first one reached. A touch anywhere else
    /// reaches it at once. It also ends the touch in progress, as what has just appeared does.
    void letSettle(const DisplayObject& object);
    /// From when on a touch that comes down in the middle of the object reaches it.
    Duration settledAt(const DisplayObject& object) const;

    /// While the subscription lasts, the back key calls `back` and nothing else hears of it; of several, the latest
    /// takes it. What lies in front of the screens, as an alert or an open drawer, takes it so: one press of the key
    /// steps back from that alone.
    Subscription holdBackKey(const Owner& owner, Callback back);

    QQuickWindow& window() const;

    Signal<> contextCreated;
    Signal<> contextFailed;
    /// Every touch, after the objects under it have seen it.
    Signal<const Touch&> touched;

private:
    class Window;
    struct BackKeyHolder : Subscription::State {
        Callback back;
    };

    /// Whether a holder took the key.
    bool offerBackKey();

    QSize screenSize_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Sprite> root_;
    Sprite* gpuRoot_ = nullptr;
    Sprite* classicRoot_ = nullptr;
    Sprite* overlay_ = nullptr;
    bool started_ = false;
    bool contextLost_ = false;
    std::vector<std::shared_ptr<BackKeyHolder>> backKeyHolders_;
};

Stage& stage();

} // namespace tendrel
