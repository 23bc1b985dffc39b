#pragma once

#include <QDate>
#include <QString>

namespace tendrel {

/// Switch data of the day detail: whose log, and of which day.
struct LoggedDay {
    QString userId;
    QDate date;
};

/// A day for which the server has a task log.
struct UserLoginInfVO {
    QString year;
    QString month; ///< "0" for January.
    QString day;
    QString stat;
};

/// One entry of a day's study log.
struct UserLoginInfDetailVO {
    QString rrl;    ///< The item that was studied.
    QString startT; ///< "yyyyMMdd-HHmmss", as is the end.
    QString endT;
    int learnT = 0; ///< In seconds.
    int numRigth = 0;
    int numWrong = 0;
    int numTotal = 0;
};

} // namespace tendrel
