#pragma once

#include "platform/controls/Label.h"
#include "platform/display/Texture.h"

namespace tendrel {

/// The backgrounds, marks, icons and two fonts that the desktop's screens share. All are shown at half scale.
class AppBitmapFontUtils final {
public:
    /// White glyphs.
    static constexpr auto TASK_DO_INF_LABEL = "TaskDoInfLabel";
    /// Grey glyphs.
    static constexpr auto MAIN_MENU_LABEL = "MainMenuLabel";

    static constexpr auto TASK_DO_INF_WORD = "TaskDoInfWord";
    static constexpr auto TASK_DO_INF_READ = "TaskDoInfRead";
    static constexpr auto TASK_DO_INF_EXCI = "TaskDoInfExci";
    static constexpr auto TASK_DO_INF_ALOUD = "TaskDoInfAloud";
    static constexpr auto TASK_DO_INF_ORAL = "TaskDoInfOral";
    static constexpr auto TASK_DO_INF_PICT = "TaskDoInfPict";
    static constexpr auto TASK_DO_INF_LINE = "TaskDoInfLine";
    static constexpr auto TASK_DO_INF_LIKE_BTN_BG = "TaskDoInfBtnBg";
    static constexpr auto TASK_DO_INF_LIKE_BG = "TaskDoInfLikeBg";

    static constexpr auto ITEM_DIRECT_ICON = "ItemDirectIcon";
    static constexpr auto ITEM_SELECT_UP = "ItemSelectUp";
    static constexpr auto ITEM_SELECT_DOWN = "ItemSelectDown";
    static constexpr auto ITEM_BG = "ItemBg";
    static constexpr auto ITEM_DOWN_BG = "ItemDownBg";
    static constexpr auto ITEM_EDIT_BG = "ItemEditBg";
    static constexpr auto NEWS_ITEM_BG = "NewsItemBg";
    static constexpr auto NEWS_ITEM_DOWN_BG = "NewsItemDownBg";
    static constexpr auto NEWS_ITEM_BG_NOIMG = "NewsItemBgNoImg";
    static constexpr auto NEWS_ITEM_DOWN_BG_NOIMG = "NewsItemDownBgNoImg";

    static constexpr auto MAIN_MENU_ASK_LEAVE = "MainMenuAskLeave";
    static constexpr auto MAIN_MENU_GET_STUDY = "MainMenuGetStudy";
    static constexpr auto MAIN_MENU_TODAY_TASK = "MainMenuTodayTask";
    static constexpr auto MAIN_MENU_ORAL = "MainMenuOral";
    static constexpr auto MAIN_MENU_PAD_PASS = "MainMenuPadPass";
    static constexpr auto MAIN_MENU_PAD_SETTING = "MainMenuSetting";
    static constexpr auto CHART_SELECTOR_STUDY = "ChartSelectorStudy";
    static constexpr auto CHART_SELECTOR_WORD = "ChartSelectorWord";
    static constexpr auto CHART_SELECTOR_MEMORY = "ChartSelectorMemory";
    static constexpr auto CHART_SELECTOR_STATI = "ChartSelectorStati";
    static constexpr auto MAIN_MENU_INF_BG = "MainMenuInfBg";
    static constexpr auto MAIN_MENU_ITEM_BG = "MainMenuItemBg";
    static constexpr auto MAIN_MENU_ITEM_DOWN_BG = "MainMenuItemDownBg";
    static constexpr auto MAIN_MENU_BTN_BG = "MainMenuBtnBg";
    static constexpr auto MAIN_MENU_BTN_DOWN_BG = "MainMenuBtnDownBg";

    AppBitmapFontUtils() = delete;

    /// Makes both fonts anew, with the characters of the children's names.
    static void initBitmap(const QString& childrenNames);
    /// A picture is drawn when it is first asked for: most are not needed for the first screen, and some never.
    /// No texture for a name that is not among the above.
    static Texture getBitmap(const QString& name);
    /// `font` is one of the two above. The colour tints the glyphs: white leaves them as they were drawn.
    static std::unique_ptr<Label> getLabel(const QString& font, const QString& text = {}, double size = 20,
                                           const QColor& tint = Qt::white, Qt::Alignment align = Qt::AlignLeft);
};

} // namespace tendrel
