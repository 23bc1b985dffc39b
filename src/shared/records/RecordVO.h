#pragma once

#include <QString>

namespace tendrel {

/// One line of the trace log.
struct RecordVO {
    QString cmd;  ///< The step.
    QString mark; ///< A detail, such as who took it.
    int num = 0;  ///< A count, size or position.
};

} // namespace tendrel
