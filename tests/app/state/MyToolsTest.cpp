#include "app/state/MyTools.h"

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "shared/util/MyUtils.h"
#include "support/TestRuntime.h"

namespace tendrel {
namespace {

TEST(ItemShowTime, CountsElapsedPeriodsRatherThanCalendarDays) {
    TestRuntime device;
    device.startTime = {{2025, 4, 16}, {19, 30}};
    const std::pair<QString, QString> cases[] = {
        {"20250416-193500", "0分钟前"},    {"20250416-183001", "59分钟前"},
        {"20250416 183000", "1小时前"},    {"20250415-193100", "23小时前"},
        {"20250415-193000", "昨天 19:30"}, {"20250414-200500", "昨天 20:05"},
        {"20250414-080900", "前天 08:09"}, {"20250413-193000", "2025-04-13 19:30:00"},
        {"20251345-193000", ""},           {"soon", ""},
    };
    for (const auto& [time, shown] : cases)
        EXPECT_EQ(MyTools::getItemShowTime(time), shown) << time.toStdString();
}

TEST(ChartPage, KeepsItsDataInsideTheScript) {
    const TestRuntime device;
    const auto page = MyUtils::packagedPath("line.html");
    writeFile(page, "<body>");
    const Json data{QString("</script>")};
    EXPECT_FALSE(MyTools::genTempChartFile(page, data));

    writeFile(MyUtils::packagedPath(MyTools::CHART_FOLDER + QString("top1.html")), "<head>");
    EXPECT_EQ(readFile(MyTools::genTempChartFile(page, data).value_or("")),
              "<head><script>var chartData = \"\\u003c/script>\";</script>\n<body>");
}

} // namespace
} // namespace tendrel
