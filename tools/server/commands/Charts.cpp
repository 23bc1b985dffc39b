#include "platform/io/Dates.h"
#include "server/StandInServer.h"
#include "shared/names/TendrelCmdStr.h"

#include <array>
#include <cmath>

namespace tendrel::standin {
namespace {

constexpr int TERM_DAYS = 112;
constexpr int WEEK = 7;
constexpr int SECONDS_PER_MINUTE = 60;

/// How a kind of task fills a usual day.
struct Habit {
    const char* code;
    int secondsField;
    int fewestMinutes;
    int mostMinutes;
    int secondsPerItem;
    int wordsPerItem;
    /// It is left out on about one day in so many.
    int skipsOneIn;
};

constexpr std::array HABITS{
    Habit{"yy.W", 2, 9, 19, 22, 1, 40},
    Habit{"yy.R", 5, 6, 16, 210, 140, 7},
    Habit{"yy.E", 8, 5, 12, 45, 14, 5},
    Habit{"Y.cd", 14, 3, 8, 25, 4, 3},
};

/// The reviews that a term is long enough for, by their day.
constexpr int REVIEWS = 12;

/// The word goals of the school, the city and the province, for grades 1 to 9.
constexpr std::array<std::array<int, 3>, 9> WORD_GOALS{{
    {10, 170, 340},
    {130, 380, 550},
    {350, 680, 830},
    {660, 1000, 1190},
    {980, 1350, 1580},
    {1320, 1750, 1990},
    {1680, 2160, 2450},
    {2050, 2580, 2960},
    {2450, 3020, 3480},
}};

/// Somewhere between the school's goal and the city's.
int masteredWords(const Student& student) {
    const auto& goals = WORD_GOALS.at(student.grade - 1);
    return student.figure("mastered words", {}, (goals[0] + goals[1]) / 2, goals[1]);
}

int secondsSpent(const Student& student, const Habit& habit, QDate day) {
    const QString code = habit.code;
    if (student.isOnLeave(day) || student.figure(code + "skips", day, 1, habit.skipsOneIn) == 1)
        return 0;
    const int seconds = student.figure(code + "seconds", day, habit.fewestMinutes * SECONDS_PER_MINUTE,
                                       habit.mostMinutes * SECONDS_PER_MINUTE);
    return day.dayOfWeek() >= Qt::Saturday ? seconds * 3 / 2 : seconds;
}

/// The days of this term from one date field to the next, both included.
std::vector<QDate> daysAsked(const Request& request, int firstField, QDate today) {
    const auto first = parseDate(request.text(firstField));
    const auto last = parseDate(request.text(firstField + 1));
    std::vector<QDate> days;
    for (QDate day = today.addDays(-TERM_DAYS); first && last && day <= today; day = day.addDays(1))
        if (day >= *first && day <= *last)
            days.push_back(day);
    return days;
}

Answer studyTimes(const StandInServer& server, const Student& student, const Request& request) {
    std::vector<Fields> rows;
    for (const QDate day : daysAsked(request, 2, server.today())) {
        std::map<int, Field> row{{1, formatDate(day)}};
        for (const Habit& habit : HABITS)
            row.emplace(habit.secondsField, secondsSpent(student, habit, day));
        if (!student.isOnLeave(day))
            rows.push_back(byNumber(row));
    }
    return Answer::rows(rows);
}

Answer dailyFigures(const StandInServer& server, const Student& student, const Request& request) {
    const QString code = request.text(2);
    const auto habit = std::ranges::find_if(HABITS, [&](const Habit& each) { return code == each.code; });
    if (habit == HABITS.end())
        return Answer::rows({});

    std::vector<Fields> rows;
    for (const QDate day : daysAsked(request, 3, server.today())) {
        const int seconds = secondsSpent(student, *habit, day);
        if (seconds == 0)
            continue;
        const int weeksAgo = int(day.daysTo(server.today())) / WEEK;
        rows.push_back({student.id, code, formatDate(day), seconds / SECONDS_PER_MINUTE,
                        seconds / habit->secondsPerItem, student.figure(code + "accuracy", day, 82, 98) - weeksAgo,
                        habit->wordsPerItem * student.figure(code + "words", day, 80, 120) / 100 + 1});
    }
    return Answer::rows(rows);
}

Answer wordLevel(const StandInServer&, const Student& student, const Request& request) {
    const auto& [school, city, province] = WORD_GOALS.at(student.grade - 1);
    return Answer::single({student.id, request.text(2), masteredWords(student), school, city, province});
}

/// A count for each week of the term, up to today's.
Answer wordCounts(const StandInServer& server, const Student& student, const Request& request) {
    const int today = masteredWords(student);
    std::vector<Fields> rows;
    int count = today;
    for (int daysAgo = 0; daysAgo < TERM_DAYS; daysAgo += WEEK) {
        const QDate day = server.today().addDays(-daysAgo);
        rows.insert(rows.begin(), {student.id, request.text(2), formatDate(day), count});
        count -= today * student.figure("new words", day, 8, 52) / 1000;
    }
    return Answer::rows(rows);
}

Answer recallByReview(const StandInServer&, const Student& student, const Request&) {
    std::vector<Fields> rows;
    for (int review = 1; review <= REVIEWS; ++review) {
        const int wobble = student.figure("recall" + QString::number(review), {}, -2, 2);
        rows.push_back({review, int(67 + 7.5 * std::log(review)) + wobble});
    }
    return Answer::rows(rows);
}

} // namespace

void addCharts(StandInServer& server) {
    const auto onStudent = [&server](const char* command, auto answer) {
        server.on(command, [&server, answer](const Request& request) {
            const Student* student = server.school().find(request.text(1));
            return student ? answer(server, *student, request) : School::noSuchStudent();
        });
    };
    onStudent(TendrelCmdStr::CALC_CNT_WRE, studyTimes);
    onStudent(TendrelCmdStr::QRY_USER_TJ_DATA, dailyFigures);
    onStudent(TendrelCmdStr::QUI_USER_LEVEL, wordLevel);
    onStudent(TendrelCmdStr::USEROPNUM, wordCounts);
    onStudent(TendrelCmdStr::QRY_MEM_COUNT, recallByReview);
}

} // namespace tendrel::standin
