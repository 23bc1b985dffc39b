#pragma once

#include "app/screens/common/TaskSituationVO.h"
#include "platform/display/Sprite.h"

namespace tendrel {

/// A kind of task with its finished and all its groups.
class TaskSitListItem final : public Sprite {
public:
    /// Builds the screen's font with the pictures that the rows are made of. It comes before the first row.
    static void buildFont();

    explicit TaskSitListItem(const TaskSituationVO& kind);

private:
    void addPicture(const QString& name, QPointF place);
};

} // namespace tendrel
