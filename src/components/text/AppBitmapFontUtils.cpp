/*
 * Draws the shared pictures from code and builds the two shared fonts. A table gives each name a
 * recipe, a function that adds shapes or an image to an empty sheet, and larger recipes are put
 * together from smaller ones. getBitmap runs a recipe at the first request and keeps the texture
 * for later ones. The fonts take another path: initBitmap registers them under fixed names, and
 * getLabel refers to them by name alone.
 */
#include "components/text/AppBitmapFontUtils.h"

#include "components/text/AtlasCanvas.h"
#include "components/text/BitmapFontUtils.h"
#include "framework/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace tendrel {
namespace {

using Name = AppBitmapFontUtils;

// A character that is neither in the font's list nor in the children's names gets no glyph, so new
// wording on a label needs its characters added here. Repeats do no harm, as buildFont drops them.
constexpr auto TASK_CHARACTERS = "/:)0123456789单词阅读习题朗读口语绘本几乎做完全部任务卡片啦";
constexpr auto MENU_CHARACTERS = "：0123456789ID账户余额请假学习查询口语修改平板密码退出登录学习图表掌握单词记忆图表"
                                 "学习统计切换学生账号今日任务孩子平板设置信息历史等级阅读水平题交费记录卡片";

// These have no alpha byte: QColor made from a QRgb ignores alpha and is opaque.
constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb ITEM_LINE = 0xDFDFDF;
constexpr QRgb MENU_LINE = 0xC9C9C9;
constexpr QRgb MENU_PRESSED = 0xD2D2D2;
constexpr QRgb CARD_LINE = 0xEFF1F3;
constexpr QRgb CARD_PRESSED = 0xE5E5E5;
constexpr QRgb CARD_PRESSED_LINE = 0xBBBBBB;
constexpr double ROW_WIDTH = 640;
constexpr double ITEM_HEIGHT = 220;
constexpr double MENU_HEIGHT = 105;
/// Where a row's text begins, and with it the line beneath.
constexpr double TEXT_INDENT = 194;

/// Puts a picture together on an empty sheet.
using Recipe = std::function<void(Sprite& sheet)>;

// The bitmap is looked up when the recipe runs, not while the table is being built at static
// initialisation. Only the pointer is captured, so `region` must outlive the recipe, as the
// table's literals do.
Recipe icon(const char* region) {
    return [=](Sprite& sheet) { sheet.add<Image>(Texture(Assets::getTendrelBitmap(region))); };
}

// With its centre at (60, 60) the circle spans 0 to 120 both ways, so nothing falls at negative
// coordinates.
Recipe circle(QRgb color) {
    constexpr double RADIUS = 60;
    return [=](Sprite& sheet) { sheet.add<Shape>().drawCircle({RADIUS, RADIUS}, RADIUS, QColor(color)); };
}

Recipe block(QSizeF size, QRgb color) {
    return [=](Sprite& sheet) { sheet.add<Shape>().drawRect({{}, size}, QColor(color)); };
}

// The line is a strip one unit high inside the row's lower edge, drawn after the fill so as to lie
// on top. A height of 220 and an indent of 194 put it at y 219 to 220 and x 194 to 640.
Recipe row(double height, QRgb fill, QRgb line, double indent) {
    return [=](Sprite& sheet) {
        block({ROW_WIDTH, height}, fill)(sheet);
        sheet.add<Shape>().drawRect({indent, height - 1, ROW_WIDTH - indent, 1}, QColor(line));
    };
}

/// The outline lies wholly inside the size.
Recipe plate(QSizeF size, double radius, const QColor& fill, const Stroke& outline) {
    // A stroke runs along the middle of its path, so the path is drawn in by half the stroke's
    // width. For a size of 146 by 56 and a stroke of 3 it runs from 1.5 to 144.5 across, and the
    // outline ends at 0 and 146.
    return [=](Sprite& sheet) {
        sheet.add<Shape>().drawRoundRect(QRectF({}, size) - (QMarginsF() + outline.width / 2), radius, fill, outline);
    };
}

// The dividing line keeps 76 above the lower edge whatever the height: at y 490 in a card of 566,
// at y 144 in one of 220.
Recipe newsCard(double height, QRgb fill, QRgb line) {
    constexpr double FOOTER_HEIGHT = 76;
    return [=](Sprite& sheet) {
        plate({578, height}, 10, fill, {0xA5A5A5, 2})(sheet);
        sheet.add<Shape>().drawLine({20, height - FOOTER_HEIGHT}, {558, height - FOOTER_HEIGHT}, {line, 2});
    };
}

// The plain and the pressed form of a background have equal sizes, so that one can take the
// other's place without moving anything. Change such heights in pairs.
const std::map<QString, Recipe> RECIPES{
    {Name::TASK_DO_INF_WORD, circle(0xEA661D)},
    {Name::TASK_DO_INF_READ, circle(0x2DADE9)},
    {Name::TASK_DO_INF_EXCI, circle(0xBAE92D)},
    {Name::TASK_DO_INF_ALOUD, circle(0xF18633)},
    {Name::TASK_DO_INF_ORAL, circle(0x4BC1C5)},
    {Name::TASK_DO_INF_PICT, circle(0x996600)},
    {Name::TASK_DO_INF_LINE, block({2, 680}, 0xE0DEDD)},
    {Name::TASK_DO_INF_LIKE_BTN_BG, plate({146, 56}, 6, Qt::transparent, {0x80C269, 3})},
    {Name::TASK_DO_INF_LIKE_BG, plate({584, 88}, 6, withAlpha(WHITE, 0.4), {withAlpha(0xE3E3E3, 0.4), 2})},

    {Name::ITEM_DIRECT_ICON, icon("directIcon")},
    {Name::ITEM_SELECT_UP, icon("item_select_up")},
    {Name::ITEM_SELECT_DOWN, icon("item_select_down")},
    {Name::ITEM_BG, row(ITEM_HEIGHT, WHITE, ITEM_LINE, 0)},
    {Name::ITEM_DOWN_BG, row(ITEM_HEIGHT, 0xD9D9D9, ITEM_LINE, TEXT_INDENT)},
    {Name::ITEM_EDIT_BG, row(ITEM_HEIGHT, 0xE9F0FA, ITEM_LINE, TEXT_INDENT)},
    {Name::NEWS_ITEM_BG, newsCard(566, WHITE, CARD_LINE)},
    {Name::NEWS_ITEM_DOWN_BG, newsCard(566, CARD_PRESSED, CARD_PRESSED_LINE)},
    {Name::NEWS_ITEM_BG_NOIMG, newsCard(220, WHITE, CARD_LINE)},
    {Name::NEWS_ITEM_DOWN_BG_NOIMG, newsCard(220, CARD_PRESSED, CARD_PRESSED_LINE)},

    {Name::MAIN_MENU_ASK_LEAVE, icon("askLeaveIcon")},
    {Name::MAIN_MENU_GET_STUDY, icon("getStudyIcon")},
    {Name::MAIN_MENU_TODAY_TASK, icon("todayTaskList")},
    {Name::MAIN_MENU_ORAL, icon("oralIcon")},
    {Name::MAIN_MENU_PAD_PASS, icon("padPassIcon")},
    {Name::MAIN_MENU_PAD_SETTING, icon("padSetting")},
    {Name::CHART_SELECTOR_STUDY, icon("studyChartIcon")},
    {Name::CHART_SELECTOR_WORD, icon("wordChartIcon")},
    {Name::CHART_SELECTOR_MEMORY, icon("memoryChartIcon")},
    {Name::CHART_SELECTOR_STATI, icon("allStatiChartIcon")},
    {Name::MAIN_MENU_INF_BG, block({ROW_WIDTH, 160}, WHITE)},
    {Name::MAIN_MENU_ITEM_BG, row(MENU_HEIGHT, WHITE, MENU_LINE, TEXT_INDENT)},
    {Name::MAIN_MENU_ITEM_DOWN_BG, row(MENU_HEIGHT, MENU_PRESSED, MENU_LINE, TEXT_INDENT)},
    {Name::MAIN_MENU_BTN_BG, row(MENU_HEIGHT, WHITE, MENU_LINE, 0)},
    {Name::MAIN_MENU_BTN_DOWN_BG, row(MENU_HEIGHT, MENU_PRESSED, MENU_LINE, 0)},
};

// The bounds are rounded outwards to whole pixels, and the bitmap gets one more at the right and
// bottom, which the region then leaves out. A menu row of 640 by 105 is drawn as 641 by 106 and
// handed out as 640 by 105.
Texture drawPicture(const QString& name, const Recipe& recipe) {
    Sprite sheet;
    recipe(sheet);
    const QRect area = sheet.bounds().toAlignedRect();
    // As a region it ends on a whole pixel of the screen, where the bitmap's own edge may be only partly covered.
    const QImage bitmap = drawToBitmap(sheet, area + QMargins(0, 0, 1, 1), screenDetail());
    return Texture(bitmap).region({{}, area.size()}, DynamicAtlas::textureName(name));
}

// The returned atlas can be dropped: what labels need is the font that the call registers under
// `id`.
void buildFont(const char* id, const QString& characters, QRgb color) {
    TextField field(distinctCharacters(characters), {.size = 40, .color = color, .bold = true});
    DynamicAtlas::bitmapFontFromTextField(field, 0, id);
}

std::map<QString, Texture> pictures;

} // namespace

void AppBitmapFontUtils::initBitmap(const QString& childrenNames) {
    buildFont(TASK_DO_INF_LABEL, TASK_CHARACTERS + childrenNames, WHITE);
    buildFont(MAIN_MENU_LABEL, MENU_CHARACTERS + childrenNames, 0x8D8D8D);
}

// An unknown name returns before `pictures[name]`, which would otherwise add an empty entry for
// it. For a known name that entry starts as a null texture and is filled through the reference.
Texture AppBitmapFontUtils::getBitmap(const QString& name) {
    const auto recipe = RECIPES.find(name);
    if (recipe == RECIPES.end())
        return {};
    Texture& picture = pictures[name];
    if (!picture)
        picture = drawPicture(name, recipe->second);
    return picture;
}

std::unique_ptr<Label> AppBitmapFontUtils::getLabel(const QString& font, const QString& text, double size,
                                                    const QColor& tint, Qt::Alignment align) {
    return std::make_unique<Label>(text, TextFormat{.font = font, .size = size, .color = tint, .align = align});
}

} // namespace tendrel
