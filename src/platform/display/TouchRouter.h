#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Scheduler.h"

class QMouseEvent;

namespace tendrel {

class Stage;

/// Tells the object under the finger, and its parents, what the finger does. A touch reaches only what was there, and
/// had settled, when it began.
class TouchRouter {
public:
    /// The later taps of a double or triple tap come down within this of the first one lifting, while a person who
    /// means what has just appeared takes longer than this to see it and tap it.
    static constexpr Duration SETTLE_TIME = 500ms;

    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    /// Takes each mouse event after Qt has delivered it, when it is known which item holds the pointer.
    void follow(QMouseEvent& event);
    /// Ends the touch, if there is one, without a tap.
    void cancel();
    /// Ends the touch in progress, and lets the object and its children take no touch that begins within
    /// `SETTLE_TIME` from now.
    void settle(const DisplayObject& object);
    /// From when on what is shown at that place, in stage points, takes touches; the past once it has settled.
    Duration settledAt(QPointF place) const;

private:
    struct Settling {
        Watched<const DisplayObject> object;
        Duration until;
    };

    void begin(QQuickItem* grabber);
    bool isSettling() const;
    void cancelLost(const QQuickItem* grabber);
    void announce(TouchPhase phase);
    void tell(DisplayObject* object, TouchPhase phase) const;

    Stage& stage_;
    bool isDown_ = false;
    QPointF start_;
    QPointF position_;
    Watched<DisplayObject> target_;
    /// Innermost first.
    std::vector<Watched<DisplayObject>> chain_;
    std::vector<Settling> settling_;
};

} // namespace tendrel
