#pragma once

#include <QString>

namespace tendrel {

/// One student account bound to the parent's phone number.
struct ChildVO {
    QString operId;   ///< The student's ID, which every request about the child carries.
    QString operCode; ///< The code that the child logs in to the pad with.
    QString realName;

    bool operator==(const ChildVO&) const = default;
};

} // namespace tendrel
