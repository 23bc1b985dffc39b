#pragma once

#include <QString>

namespace tendrel {

/// One student, as the administration mode's search returns it.
struct RelListItemSpVO {
    QString userId;
    QString rstdId;
    QString rstdCode; ///< The login code.
    QString realName;
    QString relaType;
    bool isShake = false;
    int messNum = 0;
    QString nickName;
    QString gender;
    QString goldNum;
    QString birth;
    QString school;
    QString sign;
    QString operst; ///< The account's state: "A", "G", "L" or "X".

    RelListItemSpVO clone() const { return *this; }
};

} // namespace tendrel
