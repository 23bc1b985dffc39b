/*
 * Helps to compare and show words: a table of spelling variants, phonetic texts, line splitting
 * and edit distance. toSpell only adds brackets to the result of toSpell2, and the other functions
 * stand alone.
 */
#include "shared/util/WordTexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace tendrel::MyUtils {
namespace {

QHash<QString, QString> bothWays(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    QHash<QString, QString> table;
    for (const auto& [one, other] : pairs) {
        // Storing both directions lets one lookup serve either spelling. A word may appear in one
        // pair only, since a second insert under the same key replaces the first partner.
        table.insert(one, other);
        table.insert(other, one);
    }
    return table;
}

} // namespace

// Built at program start, so the initialisers of globals in other source files must not rely on
// it.
const QHash<QString, QString> SAME_WORD = bothWays({
    {"centre", "center"},        {"litre", "liter"},        {"theatre", "theater"},      {"colour", "color"},
    {"flavour", "flavor"},       {"humour", "humor"},       {"neighbour", "neighbor"},   {"apologise", "apologize"},
    {"analyse", "analyze"},      {"travelled", "traveled"}, {"travelling", "traveling"}, {"fuelled", "fueled"},
    {"defence", "defense"},      {"licence", "license"},    {"offence", "offense"},      {"analogue", "ananlog"},
    {"catalogue", "catalog"},    {"dialogue", "dialog"},    {"armour", "armor"},         {"axe", "ax"},
    {"behaviours", "behaviors"}, {"buses", "busses"},       {"calibre", "caliber"},      {"cosy", "cozy"},
    {"disc", "disks"},           {"draught", "draft"},      {"favorite", "favourite"},   {"kilometer", "kilometre"},
    {"honor", "honour"},         {"math", "maths"},
});

QString toSpell(const QString& text) {
    return u'[' + toSpell2(text) + u']';
}

QString toSpell2(QString text) {
    // The last dot takes whatever single character follows the four digits, normally the
    // semicolon, so that it disappears with the reference.
    static const QRegularExpression reference("&#x([0-9A-Fa-f]{4}).", QRegularExpression::DotMatchesEverythingOption);
    // Positions shift with each replacement, so the search starts over on the changed text. It
    // ends because every replacement turns eight characters into one.
    for (auto match = reference.match(text); match.hasMatch(); match = reference.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toUShort(nullptr, 16)));
    return text;
}

QStringList strLineToArray(QString text) {
    // Empty lines are kept: "a\n" gives "a" and an empty string.
    return text.replace("\r\n", "\n").split(u'\n');
}

int levenshteinDistance(QStringView from, QStringView to) {
    // One row replaces the full table: entry n is the distance from the letters read so far to the
    // first n letters of the target. Before any letter is read that is n insertions.
    std::vector<int> distances(size_t(to.size()) + 1);
    std::iota(distances.begin(), distances.end(), 0);
    for (const QChar letter : from) {
        int diagonal = distances[0]++;
        for (size_t column = 1; column < distances.size(); ++column) {
            // The diagonal is the previous row's value one column to the left, saved before it was
            // overwritten. A matching letter costs nothing, so "cat" to "cut" gives 1.
            const int substituted = diagonal + (letter != to[qsizetype(column) - 1]);
            const int best = std::min({substituted, distances[column] + 1, distances[column - 1] + 1});
            diagonal = std::exchange(distances[column], best);
        }
    }
    return distances.back();
}

} // namespace tendrel::MyUtils
