#pragma once

#include "components/navigator/LatticeSwitcher.h"

/// A handle for each in-desktop screen, defined beside the screen. Screens name each other through these alone.
namespace tendrel::Screens {

// The three tabs, and what comes before them
extern const ScreenClass CHILD_SELECTOR;
extern const ScreenClass TASK_DO_INF;
extern const ScreenClass TENDREL_FAQ;
extern const ScreenClass NOTICE_DETAIL;
extern const ScreenClass MAIN_MENU;

// Below the main menu
extern const ScreenClass MODIFY_PAD_PSW;
extern const ScreenClass TASK_LOGIN_NEW;
extern const ScreenClass ORAL_LIST;
extern const ScreenClass CHART_SELECTOR;
extern const ScreenClass STUDY_CHART_TEST;
extern const ScreenClass STUDY_WORD_CHART;
extern const ScreenClass MEMORY_CHART;
extern const ScreenClass READING_CHART;
extern const ScreenClass WORD_LEVEL;
extern const ScreenClass READING_LEVEL;

// The administration mode
extern const ScreenClass SUPER_USER;
extern const ScreenClass USER_LOGIN_INF;
extern const ScreenClass USER_LOGIN_INF_DETAIL;
extern const ScreenClass ASK_FOR_LEAVE;

// Complete, but opened by no tab, menu or button
extern const ScreenClass ASK_FOR_LEAVE_LIST;
extern const ScreenClass TIME_LIMIT;
extern const ScreenClass NEWS;
extern const ScreenClass NEWS_DETAIL;
extern const ScreenClass PAD_SETTING;
extern const ScreenClass FEE_HISTORY;
extern const ScreenClass TASK_SITUATION;
extern const ScreenClass NOTIFICATION_LIST;
extern const ScreenClass TEST;
extern const ScreenClass TEST2;

/// Switch data for a screen that leads back to whichever screen opened it.
struct BackTo {
    const ScreenClass* backScreen = nullptr;
};

// What the developers' screens dispatch. Only the table of `ViewManagerProxy` routes these events.
inline constexpr auto SHOW_TEST_SCREEN = "SHOW_TEST_SCREEN";
inline constexpr auto SHOW_TEST_2_SCREEN = "SHOW_TEST_2_SCREEN";

/// Switch data for `READING_LEVEL`: which of its reports to show.
struct LevelQuery {
    QString title;
    QString command;
};

/// Tells the home tab that the push service has registered the device after all.
inline constexpr Topic<> HIDE_PUSH_WARNING{"TaskDoInfScreenhideNotice"};

} // namespace tendrel::Screens
