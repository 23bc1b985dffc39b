#pragma once

#include "server/Answer.h"

#include <QDate>

#include <set>

namespace tendrel {

class StandInServer;

namespace standin {

struct Student {
    QString id;
    QString code; ///< The pad's login name.
    QString name;
    QString nickName;
    QString gender;
    int grade = 1; ///< 1 to 6 in primary school, 7 to 9 after it.
    QString school;
    QString parentPhone;
    QString state = "A"; ///< "A" normal, "G" watched, "L" locked, "X" closed.
    QDate birth;
    std::set<QDate> leaveDays;

    bool isOnLeave(QDate day) const { return leaveDays.contains(day); }
    /// A made-up figure from `lowest` to `highest`. Every topic that asks for the same `what` and day gets the same.
    int figure(const QString& what, QDate day, int lowest, int highest) const;
};

/// The demo's students and their families, which all topics share.
class School {
public:
    static constexpr auto ONE_CHILD_PHONE = "13800000001";
    static constexpr auto SEVERAL_CHILDREN_PHONE = "13800000002";
    static constexpr auto ON_LEAVE_PHONE = "13800000003";
    static constexpr auto UNKNOWN_PHONE = "13800000009";
    static constexpr auto SUPER_USER_PHONE = "13900000000";

    static constexpr auto ONLY_CHILD_ID = "1001";
    static constexpr auto ON_LEAVE_ID = "1005";

    explicit School(StandInServer& server);

    /// Null for an ID that nobody has.
    Student* find(const QString& id);
    static Answer noSuchStudent() { return Answer::error("学生不存在"); }

    std::vector<Student> students;
};

} // namespace standin
} // namespace tendrel
