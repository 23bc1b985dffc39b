/*
 * Holds the students that the topics share, and makes up figures about them. The constructor fills
 * the list, then derives birthdays and leave days from the server's date, so the data moves along
 * with the calendar. A figure is computed from the question itself, which makes it repeat from run
 * to run.
 */
#include "server/School.h"

#include "platform/io/Crc32.h"
#include "server/StandInServer.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>

namespace tendrel::standin {
namespace {

constexpr auto RIVERSIDE = "滨江实验小学";
constexpr auto HILLSIDE = "青山路小学";
constexpr auto MIDDLE_SCHOOL = "育才中学";
constexpr int SCHOOL_AGE = 6;

/// A figure's topic, day and bounds.
struct Asked {
    QString id;
    QString what;
    QDate day;
    int lowest;
    int highest;

    // The bounds are part of the question: the same topic and day within other bounds gets an
    // entry of its own.
    bool operator==(const Asked&) const = default;
    friend size_t qHash(const Asked& asked, size_t seed = 0) {
        return qHashMulti(seed, asked.id, asked.what, asked.day, asked.lowest, asked.highest);
    }
};

} // namespace

int Student::figure(const QString& what, QDate day, int lowest, int highest) const {
    // Seeding a generator costs far more than the answer, and the same figures are asked for on every visit.
    static QHash<Asked, int> known;
    const Asked asked{id, what, day, lowest, highest};
    if (const auto found = known.constFind(asked); found != known.cend())
        return *found;
    // This text alone decides the seed, so the order in which figures are asked for does not
    // matter. A null day adds nothing to it.
    const auto seed = crc32Of((id + what + day.toString(Qt::ISODate)).toUtf8());
    // `bounded` leaves out its upper end, hence the 1: bounds of 0 and 300 can give 300.
    return *known.insert(asked, QRandomGenerator(seed).bounded(lowest, highest + 1));
}

School::School(StandInServer& server)
    : students{
          {ONLY_CHILD_ID, "wangxm", "王小明", "明明", "男", 4, RIVERSIDE, ONE_CHILD_PHONE},
          {"1002", "lisy", "李思远", "远远", "男", 7, MIDDLE_SCHOOL, SEVERAL_CHILDREN_PHONE},
          {"1003", "lisq", "李思琪", "琪琪", "女", 5, HILLSIDE, SEVERAL_CHILDREN_PHONE},
          {"1004", "lisn", "李思诺", "诺诺", "女", 2, HILLSIDE, SEVERAL_CHILDREN_PHONE},
          {ON_LEAVE_ID, "chenyt", "陈雨桐", "桐桐", "女", 3, RIVERSIDE, ON_LEAVE_PHONE},
          {"1006", "zhangxm", "张小明", "小张", "男", 6, HILLSIDE, "13800000004", "G"},
          {"1007", "liuzh", "刘子涵", "涵涵", "女", 8, MIDDLE_SCHOOL, "13800000005", "L"},
          {"1008", "ouyanghr", "欧阳浩然", "浩浩", "男", 9, MIDDLE_SCHOOL, "13800000006", "X"},
      } {
    const auto today = server.today();
    // A student in grade 4 was born 10 years and up to 300 days ago, so is 10 today and not yet
    // 11.
    for (auto& student : students)
        student.birth = today.addYears(-SCHOOL_AGE - student.grade).addDays(-student.figure("birth", {}, 0, 300));
    // The results of `find` are used unchecked, so both IDs have to stay in the list above. This
    // student is not on leave today; the next one is, from yesterday to tomorrow.
    find(ONLY_CHILD_ID)->leaveDays = {today.addDays(-6), today.addDays(9), today.addDays(10)};
    find(ON_LEAVE_ID)->leaveDays = {today.addDays(-1), today, today.addDays(1)};
}

Student* School::find(const QString& id) {
    const auto found =
        std::find_if(students.begin(), students.end(), [&](const Student& each) { return each.id == id; });
    // The pointer leads into `students`, so it may dangle once that vector grows or shrinks.
    return found == students.end() ? nullptr : &*found;
}

} // namespace tendrel::standin
