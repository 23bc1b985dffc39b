#include "app/screens/Screens.h"
#include "app/screens/common/DesktopScreen.h"

namespace tendrel {
namespace {

struct Unbuilt final : DesktopScreen {
    explicit Unbuilt(const char* name) : DesktopScreen(name) {}
    void initialize() override { addHeader({.title = mediatorName()}); }
};

} // namespace

#define UNBUILT(handle, name)                                                                                          \
    const ScreenClass Screens::handle{                                                                                 \
        name, []() -> std::unique_ptr<AppBaseScreen> { return std::make_unique<Unbuilt>(name); }};

// ChildSelectorScreen

// TaskDoInfScreen

// MainMenuScreen

UNBUILT(TASK_LOGIN_NEW, "TaskLoginNewScreen")
// TaskLoginNewScreen

UNBUILT(ORAL_LIST, "OralListScreen")
// OralListScreen

// ChartSelectorScreen

// StudyChartTestScreen

// StudyWordChartScreen

// MemoryChartScreen

// ReadingChartScreen

UNBUILT(WORD_LEVEL, "WordLevelScreen")
// WordLevelScreen

UNBUILT(READING_LEVEL, "ReadingLevelScreen")
// ReadingLevelScreen

// SuperUserScreen

// UserLoginInfScreen

// UserLoginInfDetailScreen

// AskForLeaveScreen

// AskForLeaveListScreen

// TimeLimitScreen

// PadSettingScreen

// FeeHistoryScreen

} // namespace tendrel
