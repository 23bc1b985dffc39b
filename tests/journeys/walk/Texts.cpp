/*
 * Makes up the texts that a random walk types or a misbehaving server sends: absurd ones from
 * fixed tables and small generators, plausible ones chosen by a field's prompt. All choices are
 * drawn from the caller's dice, so adding, removing or reordering a draw changes what later draws
 * give.
 */
#include "journeys/walk/Texts.h"

#include "server/School.h"

namespace tendrel::walk {
namespace {

using standin::School;

constexpr std::array NUMBERS{
    "0",          "-1",          "1",          "255",  "65536", "99999999", "-99999999", "2147483647",
    "2147483648", "-2147483648", "4294967295", "0.5",  "1e308", "-1e308",   "1e-320",    "9223372036854775807",
    "NaN",        "Infinity",    "-Infinity",  "0x7f", "１２",
};
constexpr std::array DATES{
    "00000000", "00010101",        "99991231",        "20250230", "19700101",   "20251301",       "99999999",
    "2025",     "20250416-999999", "99991231-235959", "24:61",    "2025-04-16", "00000000000000",
};
constexpr std::array WORDS{
    "",
    " ",
    "\n\n",
    "Y",
    "N",
    "E",
    "null",
    "%1 %2 %n",
    ",;|,;|:",
    "/",
    "1/0",
    "[{",
    R"({"key":1e999})",
    "'; DROP TABLE x;--",
    "\"\\",
    "<img src='x'></a>&#0;]]>",
    "😀\u202e\u0301",
    "javascript:alert(1)",
};

// Repeated entries are drawn more often: two of these numbers stand twice among the seven.
constexpr std::array PHONES{School::ONE_CHILD_PHONE,  School::SEVERAL_CHILDREN_PHONE, School::SEVERAL_CHILDREN_PHONE,
                            School::SUPER_USER_PHONE, School::SUPER_USER_PHONE,       School::ON_LEAVE_PHONE,
                            School::UNKNOWN_PHONE};

// For example, the start "/", the step "../" and a depth of 2 give "/../../tendrel-escaped". A
// depth of 0 leaves a path that does not climb.
QString escapingPath(Dice& dice) {
    const QString step = dice.pick({"../", "..\\", "a/../../"});
    const QString start = dice.pick({"", "/", "file:///"});
    const int depth = dice.between(0, 8);
    return start + step.repeated(depth) + ESCAPED_FILE + dice.pick({"", ".png", ".amr", ".mp3"});
}

QString longText(Dice& dice) {
    const QString unit = dice.pick({"长", "W", "9", "a b\n"});
    return unit.repeated(dice.pick({30, 300, 1000}));
}

} // namespace

QString absurdText(Dice& dice) {
    // Of the ten values, four lead to numbers, two each to dates and words, and one each to a path
    // and a long text.
    const int kind = dice.between(1, 10);
    if (kind <= 4)
        return dice.pick(NUMBERS);
    if (kind <= 6)
        return dice.pick(DATES);
    if (kind <= 8)
        return dice.pick(WORDS);
    return kind == 9 ? escapingPath(dice) : longText(dice);
}

// The order of the tests matters, as the first match wins. Only the fallback at the end reads
// today, so a caller whose prompt matches earlier may pass an invalid date.
QString plausibleText(Dice& dice, const QString& prompt, QDate today) {
    if (prompt == "手机号码")
        return dice.pick(PHONES);
    if (prompt.startsWith("ID"))
        return QString::number(dice.between(1001, 1006));
    if (prompt.contains("密码") || prompt == "Pwd")
        return dice.pick({"abc123", "abc123", "12"});
    if (prompt == "Y/N" || prompt == "Chat")
        return dice.pick({"Y", "N", "YNNY"});
    if (dice.percent(40))
        return today.addDays(dice.between(-40, 5)).toString("yyyyMMdd");
    return dice.pick({"5", "20", "0830", "2130", "1001", "请问作业在哪里看？"});
}

} // namespace tendrel::walk
