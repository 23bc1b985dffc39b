#pragma once

#include "app/state/ChildVO.h"
#include "platform/controls/Button.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// Stands in place of the tasks on a day of leave.
class LeavePanel final : public Sprite {
public:
    LeavePanel(const ChildVO& child, Callback resetPassword);
};

/// For a child who has not begun today. No state of the day calls for it at present.
class NotStartedPanel final : public Sprite {
public:
    NotStartedPanel(const ChildVO& child, Callback askForLeave);
};

/// Says that push messages cannot reach this device.
class PushWarning final : public Sprite {
public:
    explicit PushWarning(Callback explain);
};

/// The child's login code and ID, with `between` between them. Without the code where it is not known, as for a student
/// opened by ID in the administration mode, so that no label stands with nothing after it.
QString accountLine(const ChildVO& child, const QString& between);
/// A text centred across the stage.
Label& addCenteredLine(Sprite& parent, const QString& text, double size, const QColor& color, double top);
/// The link to the pad password.
Button& addResetLink(Sprite& parent, const QColor& color, Callback triggered);

} // namespace tendrel
