/*
 * Reads a day of the task record from a reply. Both public readers share readDay and differ in
 * which figures they pick and in what order. Field 4 holds entries separated by commas, each a
 * task code, a colon and figures separated by spaces; each entry becomes a word with its padded
 * figures.
 */
#include "app/screens/reports/taskrecord/DailyItemVO.h"

#include "platform/io/Dates.h"

namespace tendrel {
namespace {

constexpr int FIGURE_WIDTH = 3;
constexpr int FIGURES_PER_ENTRY = 3;
constexpr QChar IDEOGRAPHIC_SPACE{0x3000};

QString taskWord(const QString& code) {
    static const QHash<QString, QString> WORDS{{"yy.W", "单词"}, {"yy.E", "习题"}, {"yy.R", "阅读"}, {"@y.O", "口语"},
                                               {"yy.D", "朗读"}, {"za.P", "绘本"}, {"Y.cd", "卡片"}};
    // A code that is not in the table is shown as it came.
    return WORDS.value(code, code);
}

/// `shown` lists the places, within an entry, of the figures to show.
DailyItemVO readDay(const Reply& reply, const std::vector<int>& shown) {
    DailyItemVO day{.date = parseDate(reply.text(2)).value_or(QDate()), .finishMark = reply.text(3)};
    for (const QString& entry : reply.text(4).trimmed().split(',', Qt::SkipEmptyParts)) {
        const QStringList given = entry.section(':', 1).split(' ', Qt::SkipEmptyParts);
        QStringList figures;
        // The places in `shown` must be below 3, which this check makes valid indexes. An entry
        // with fewer figures keeps its word and shows none.
        if (given.size() >= FIGURES_PER_ENTRY)
            for (const int place : shown)
                figures += given[place];
        day.values.push_back(KeyValueVO::of(taskWord(entry.section(':', 0, 0).trimmed()), figures));
    }
    return day;
}

} // namespace

KeyValueVO KeyValueVO::of(const QString& word, QStringList figures) {
    // Equal lengths keep the columns aligned: "7" becomes "007", while a longer figure such as
    // "1234" is left whole.
    for (QString& figure : figures)
        figure = figure.rightJustified(FIGURE_WIDTH, '0');
    return {word, figures.join(IDEOGRAPHIC_SPACE)};
}

DailyItemVO DailyItemVO::fromToday(const Reply& reply) {
    return readDay(reply, {0, 1, 2});
}

DailyItemVO DailyItemVO::fromHistory(const Reply& reply) {
    // History entries carry the first two figures the other way round from how they are shown: "30
    // 12 95" is shown as 012, 030, 095. A day not started lists its tasks without figures.
    return reply.text(3) == NOT_STARTED ? readDay(reply, {}) : readDay(reply, {1, 0, 2});
}

} // namespace tendrel
