#include "app/screens/common/DesktopScreen.h"
#include "app/screens/common/MenuWidgets.h"
#include "components/text/AppBitmapFontUtils.h"

namespace tendrel {
namespace {

using Packed = AppBitmapFontUtils;

constexpr struct {
    const char* text;
    const char* icon;
    const ScreenClass* screen;
    /// For the reports that share one screen: what it is to ask the server.
    const char* command = nullptr;
} ROWS[] = {
    {"学习图表", Packed::CHART_SELECTOR_STUDY, &Screens::STUDY_CHART_TEST},
    {"掌握单词", Packed::CHART_SELECTOR_WORD, &Screens::STUDY_WORD_CHART},
    {"记忆图表", Packed::CHART_SELECTOR_MEMORY, &Screens::MEMORY_CHART},
    {"学习统计", Packed::CHART_SELECTOR_STATI, &Screens::READING_CHART},
    {"单词等级查询", Packed::CHART_SELECTOR_STATI, &Screens::WORD_LEVEL},
    {"阅读水平查询", Packed::CHART_SELECTOR_STATI, &Screens::READING_LEVEL, TendrelCmdStr::QUERY_TJ_YYR},
    {"习题水平查询", Packed::CHART_SELECTOR_STATI, &Screens::READING_LEVEL, TendrelCmdStr::QUERY_TJ_YYE},
    {"卡片水平查询", Packed::CHART_SELECTOR_STATI, &Screens::READING_LEVEL, TendrelCmdStr::QUERY_TJ_YCD},
};

/// The menu of the charts and level reports.
class ChartSelectorScreen final : public DesktopScreen {
public:
    static constexpr auto NAME = "ChartSelectorScreen";
    ChartSelectorScreen() : DesktopScreen(NAME) {}

private:
    void initialize() override;
};

void ChartSelectorScreen::initialize() {
    showTabBar(false);
    const Header& header = addHeader({.title = "学习查询", .back = leadingTo(Screens::MAIN_MENU)});
    auto& menu = add<MenuList>(header.height() + 20, 10).addItem<MenuBlock>();
    for (const auto& row : ROWS) {
        const std::any query = row.command ? Screens::LevelQuery{row.text, row.command} : std::any();
        menu.addItem(row.text, row.icon, leadingTo(*row.screen, query));
    }
}

} // namespace

const ScreenClass Screens::CHART_SELECTOR = ScreenClass::of<ChartSelectorScreen>();

} // namespace tendrel
