#include "shared/util/MyUtils.h"

#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "shared/state/Global.h"
#include "shared/util/DateTexts.h"
#include "shared/util/FileRead.h"
#include "shared/util/SoundKinds.h"
#include "shared/util/WordTexts.h"
#include "support/TestRuntime.h"

namespace tendrel::MyUtils {
namespace {

TEST(MyUtils, TellsTheSystemsApart) {
    TestRuntime device;
    for (const auto& [description, system] : std::map<QString, QString>{
             {"iPhone on Linux", "android"}, {"iPad OS 17", "ios"}, {"Mac OS 14", "win"}, {"linux", "win"}}) {
        device.system = description;
        checkOS();
        EXPECT_EQ(Global::OS, system);
    }
}

TEST(MyUtils, ReadsPackagedTextsAndTakesAMissingOneAsEmpty) {
    const TestRuntime device;
    writeFile(packagedPath("tendrel/levels.txt"), toGbk(u"一年级"));
    EXPECT_EQ(FileRead::getValue("/tendrel/levels.txt"), "一年级");
    EXPECT_EQ(FileRead::getValue("/tendrel/missing.txt"), "");
}

TEST(MyUtils, DeletesOnlyFilesThatStartWithZeros) {
    const TestRuntime device;
    const std::map<QString, QByteArray> files{{"empty", {}},
                                              {"zeros", QByteArray(8, '\0') + "rest"},
                                              {"sound", QByteArray(7, '\0') + "rest"},
                                              {"folder/file", "x"}};
    for (const auto& [name, content] : files)
        writeFile(packagedPath(name), content);
    for (const QString name : {"empty", "zeros", "sound", "folder", "missing"})
        fixFileIssue(packagedPath(name));
    EXPECT_THAT(filesBelow(packagedPath("")), ElementsAre("folder/file", "sound"));
}

TEST(MyUtils, ASuffixFollowsTheLastDotOfTheWholePath) {
    EXPECT_EQ(getFilePathSuffix("a.tar.gz"), "gz");
    EXPECT_EQ(getFilePathSuffix("v1.2/readme"), "2/readme");
    EXPECT_FALSE(getFilePathSuffix(".hidden"));
    EXPECT_FALSE(getFilePathSuffix("plain"));
}

TEST(SoundKinds, ASoundBeginsWithTheMarksOfItsKind) {
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"R1-1.amr", "#!AMR\n<", true}, {"R1-1.AMR", "#!AMR-WB\n", true},
        {"R1-1.amr", "<html>", false},  {"R1-1.amr", "#!AM", false},
        {"a.mp3", "ID3\x04", true},     {"a.mp3", "\xFF\xFB\x90", true}, // MPEG-1, layer III
        {"a.mp3", "\xFF\xF3", true},                                     // MPEG-2, layer III
        {"a.mp3", "\xFF\xEB", false},                                    // the reserved version
        {"a.mp3", "\xFF\xF9", false},                                    // the reserved layer
        {"a.mp3", "\xFF", false},       {"a.mp3", "<!DOCTYPE html>", false},
        {"a.mp3", "", false},           {"a.png", "<html>", true},
    };
    for (const auto& [name, start, passes] : cases)
        EXPECT_EQ(SoundKinds::startsAsNamed(name, start), passes) << name << ' ' << start.toHex().constData();
}

TEST(MyUtils, StarsChangeAtTheLowerEndOfEachBand) {
    for (const auto& [score, stars] :
         std::map<double, double>{{100.5, 0}, {100, 3}, {89.9, 2.5}, {80, 2}, {79.9, 1.5}, {10, 0.5}, {9.9, 0}})
        EXPECT_EQ(getRewardStar(score), stars) << score;
}

TEST(MyUtils, CountsTheDaysOfAMonthByTheSameLeapRuleInEveryYear) {
    struct Month {
        int year, month, days;
    };
    for (const auto [year, month, days] :
         {Month{2024, 2, 29}, Month{2023, 2, 28}, Month{1900, 2, 28}, Month{2000, 2, 29}, Month{2100, 2, 28},
          Month{0, 2, 29}, Month{-1, 2, 28}, Month{-4, 2, 29}, Month{-100, 2, 28}, Month{-400, 2, 29}, Month{0, 1, 31},
          Month{-1, 4, 30}, Month{2023, 12, 31}, Month{2023, 0, 0}, Month{2023, 13, 0}, Month{0, -2, 0}})
        EXPECT_EQ(getLastDay(year, month), days) << year << "-" << month;
}

TEST(MyUtils, ConvertsLengthsOfTime) {
    EXPECT_EQ(setFormat(125.9), "02:05");
    EXPECT_EQ(setFormat(6000), "100:00");
    EXPECT_EQ(strTimeToUint("1.5"), 1005U);
    EXPECT_EQ(strTimeToUint("01:02:03.250"), 3'723'250U);
    EXPECT_EQ(strTimeToUint("no time"), 0U);
}

TEST(MyUtils, ResolvesAndComparesSpellings) {
    EXPECT_EQ(toSpell("&#x0259;'b&#x0026;#x028C;v &#xZZZZ;"), "[ə'bʌv &#xZZZZ;]");
    EXPECT_EQ(levenshteinDistance(u"kitten", u"sitting"), 3);
    EXPECT_EQ(levenshteinDistance(u"abc", u""), 3);
    EXPECT_EQ(SAME_WORD[SAME_WORD["colour"]], "colour");
}

} // namespace
} // namespace tendrel::MyUtils
