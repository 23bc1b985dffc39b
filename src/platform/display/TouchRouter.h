#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Scheduler.h"

class QMouseEvent;

namespace tendrel {

class Stage;

/// Tells the object under the finger, and its parents, what the finger does. A touch reaches only what was there when
/// it began, and the rest of a double or triple tap reaches only what its first touch reached, where that is still
/// under the finger and has not acted since: neither what its first tap opened, slid in or uncovered, nor what has
/// come under the finger since.
class TouchRouter {
public:
    /// A touch that comes down within this of the last lift of a tap, by the pointer events' own clock, and within
    /// `DOUBLE_TAP_SLOP` of where it lifted, is the rest of a double or triple tap, as phones count one. A lift far
    /// from where its touch came down ends a swipe, which begins no taps.
    static constexpr Duration DOUBLE_TAP_TIME = 300ms;
    /// In points: a finger that taps twice lands within a few millimetres of its first tap, while what a person means
    /// to tap on what has just appeared is a row or a button away.
    static constexpr double DOUBLE_TAP_SLOP = 24;

    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    /// Takes each mouse event after Qt has delivered it, when it is known which item holds the pointer.
    void follow(QMouseEvent& event);
    /// Ends the touch, if there is one, without a tap.
    void cancel();
    /// Ends the touch in progress, and keeps the rest of the taps in progress from the object and its children, also
    /// where the first of them reached it.
    void settle(const DisplayObject& object);
    /// From when on a touch that comes down in the middle of the object reaches it; the past when one does now.
    Duration settledAt(const DisplayObject& object) const;

private:
    struct Lift {
        QPointF place;
        /// By the events' clock, which is that of the person's finger even when the app was busy.
        Duration stamp;
        /// By the runtime's clock.
        Duration at;
    };

    /// Whether the item that Qt chose may keep the touch.
    bool begin(QQuickItem* grabber, Duration stamp);
    bool continuesTaps(QPointF place, Duration stamp) const;
    bool tookFirstTouch(const DisplayObject* object) const;
    bool hasActed(const DisplayObject* object) const;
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
    std::optional<Lift> lastLift_;
    /// What the first of the taps in progress reached, innermost first.
    std::vector<Watched<DisplayObject>> firstChain_;
    /// What appeared, or acted, since the first of the taps in progress came down.
    std::vector<Watched<const DisplayObject>> settling_;
};

} // namespace tendrel
