#pragma once

#include <QString>

#include <array>

namespace tendrel {

/// Learned; wrong or, of cards, still being learned; not started.
using LevelCounts = std::array<int, 3>;

/// "三年级02" for "080302". A code of no known grade is its own name.
QString levelName(const QString& code);
/// Each count's share of the length, cut to whole points. A negative count has none.
LevelCounts segmentLengths(const LevelCounts& counts, int length);

/// The words that a pupil of a grade should know, at each of the three levels.
struct GradeWords {
    const char* name;
    std::array<int, 3> values;
};

inline constexpr std::array WORD_LEVEL_NAMES{"校级", "市级竞赛", "省级竞赛"};
inline constexpr auto WORD_LEVEL_TABLE = std::to_array<GradeWords>({
    {"一年级", {0, 50, 150}},
    {"二年级", {10, 170, 340}},
    {"三年级", {130, 380, 550}},
    {"四年级", {350, 680, 830}},
    {"五年级", {660, 1000, 1190}},
    {"六年级", {980, 1350, 1580}},
    {"初一", {1320, 1750, 1990}},
    {"初二", {1680, 2160, 2450}},
    {"初三", {2050, 2580, 2960}},
    {"高一", {2450, 3020, 3480}},
    {"高二", {2850, 3460, 4020}},
    {"高三", {3250, 3900, 4580}},
});

/// How far above the base a number of words lies on the scale of a level, from 1 to 3, that has a row for each grade.
int wordScalePosition(int words, int level, int rowHeight);

} // namespace tendrel
