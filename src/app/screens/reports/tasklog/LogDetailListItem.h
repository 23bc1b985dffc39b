#pragma once

#include "app/screens/reports/tasklog/TaskLogRecords.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// The row of one study-log entry: item and result above, time span and duration below.
class LogDetailListItem final : public Sprite {
public:
    /// Builds the screen's bitmap font with the rows' characters and background. It comes before the first row.
    static void buildFont();

    explicit LogDetailListItem(const UserLoginInfDetailVO& entry);

private:
    void addText(const QString& text, double size, QPointF place, double width);
};

} // namespace tendrel
