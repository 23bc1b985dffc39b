#pragma once

#include <QPointF>

namespace tendrel {

class DisplayObject;

/// `Cancelled` takes the place of `Ended` when a scroller takes the finger, or the object is hidden or locked.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of the finger on the screen. Places are in stage points.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    QPointF position{};
    QPointF start{};
    /// The innermost object under the finger when it came down; none over the bare stage.
    DisplayObject* target = nullptr;

    QPointF offset() const { return position - start; }
};

} // namespace tendrel
