#pragma once

#include "platform/display/DisplayObject.h"

class QMouseEvent;

namespace tendrel {

class Stage;

/// Tells the object under the finger, and its parents, what the finger does.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    /// Takes each mouse event after Qt has delivered it, when it is known which item holds the pointer.
    void follow(const QMouseEvent& event);
    /// Ends the touch, if there is one, without a tap.
    void cancel();

private:
    void begin(QQuickItem* grabber);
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
};

} // namespace tendrel
