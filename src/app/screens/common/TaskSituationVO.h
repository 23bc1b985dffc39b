#pragma once

#include "shared/records/Reply.h"

namespace tendrel {

/// One kind of task of today, counted in groups.
struct TaskSituationVO {
    QString taskType;
    int numFinish = 0;
    int numUnFinish = 0;

    static TaskSituationVO fromRow(const Reply& row) {
        return {.taskType = row.text(1), .numFinish = row.wholeNumber(3), .numUnFinish = row.wholeNumber(2)};
    }

    /// The finished groups and all of them: "2/5".
    QString figures() const { return QString("%1/%2").arg(numFinish).arg(qint64(numFinish) + numUnFinish); }
};

} // namespace tendrel
