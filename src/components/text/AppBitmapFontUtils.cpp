#include "components/text/AppBitmapFontUtils.h"

#include "components/text/BitmapFontUtils.h"
#include "framework/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace tendrel {
namespace {

using Name = AppBitmapFontUtils;

constexpr auto TASK_CHARACTERS = "/:)0123456789单词阅读习题朗读口语绘本几乎做完全部任务卡片啦";
constexpr auto MENU_CHARACTERS = "：0123456789ID账户余额请假学习查询口语修改平板密码退出登录学习图表掌握单词记忆图表"
                                 "学习统计切换学生账号今日任务孩子平板设置信息历史等级阅读水平题交费记录卡片";

constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb ITEM_LINE = 0xDFDFDF;
constexpr QRgb MENU_LINE = 0xC9C9C9;
constexpr QRgb MENU_PRESSED = 0xD2D2D2;
constexpr double ROW_WIDTH = 640;
constexpr double ITEM_HEIGHT = 220;
constexpr double MENU_HEIGHT = 105;
/// Where a row's text begins, and with it the line beneath.
constexpr double TEXT_INDENT = 194;

/// The pictures of one pack, before they are packed.
class Pack {
public:
    Shape& shape(const char* name) { return named(name, pictures_.add<Shape>()); }

    void icon(const char* name, const char* region) {
        named(name, pictures_.add<Image>(Texture(Assets::getTendrelBitmap(region))));
    }

    void circle(const char* name, QRgb color) {
        constexpr double RADIUS = 60;
        shape(name).drawCircle({RADIUS, RADIUS}, RADIUS, QColor(color));
    }

    void row(const char* name, double height, QRgb fill, QRgb line, double indent) {
        shape(name)
            .drawRect({0, 0, ROW_WIDTH, height}, QColor(fill))
            .drawRect({indent, height - 1, ROW_WIDTH - indent, 1}, QColor(line));
    }

    /// The outline lies wholly inside the size.
    Shape& plate(const char* name, QSizeF size, double radius, const QColor& fill, const Stroke& outline) {
        return shape(name).drawRoundRect(QRectF({}, size) - (QMarginsF() + outline.width / 2), radius, fill, outline);
    }

    void newsCards(const char* name, const char* pressedName, double height) {
        constexpr double FOOTER_HEIGHT = 76;
        const auto card = [&](const char* cardName, QRgb fill, QRgb line) {
            plate(cardName, {578, height}, 10, fill, {0xA5A5A5, 2})
                .drawLine({20, height - FOOTER_HEIGHT}, {558, height - FOOTER_HEIGHT}, {line, 2});
        };
        card(name, WHITE, 0xEFF1F3);
        card(pressedName, 0xE5E5E5, 0xBBBBBB);
    }

    TextureAtlas build() {
        TextField noText;
        return DynamicAtlas::bitmapFontFromTextField(noText, 0, BitmapFontUtils::FONT, pictures_.childObjects());
    }

private:
    template <class Picture>
    static Picture& named(const char* name, Picture& picture) {
        picture.setName(name);
        return picture;
    }

    Sprite pictures_;
};

TextureAtlas homePack() {
    Pack pack;
    pack.circle(Name::TASK_DO_INF_WORD, 0xEA661D);
    pack.circle(Name::TASK_DO_INF_READ, 0x2DADE9);
    pack.circle(Name::TASK_DO_INF_EXCI, 0xBAE92D);
    pack.circle(Name::TASK_DO_INF_ALOUD, 0xF18633);
    pack.circle(Name::TASK_DO_INF_ORAL, 0x4BC1C5);
    pack.circle(Name::TASK_DO_INF_PICT, 0x996600);
    pack.shape(Name::TASK_DO_INF_LINE).drawRect({0, 0, 2, 680}, QColor(0xE0DEDD));
    pack.plate(Name::TASK_DO_INF_LIKE_BTN_BG, {146, 56}, 6, Qt::transparent, {0x80C269, 3});
    pack.plate(Name::TASK_DO_INF_LIKE_BG, {584, 88}, 6, withAlpha(WHITE, 0.4), {withAlpha(0xE3E3E3, 0.4), 2});
    return pack.build();
}

TextureAtlas listPack() {
    Pack pack;
    pack.icon(Name::ITEM_DIRECT_ICON, "directIcon");
    pack.icon(Name::ITEM_SELECT_UP, "item_select_up");
    pack.icon(Name::ITEM_SELECT_DOWN, "item_select_down");
    pack.row(Name::ITEM_BG, ITEM_HEIGHT, WHITE, ITEM_LINE, 0);
    pack.row(Name::ITEM_DOWN_BG, ITEM_HEIGHT, 0xD9D9D9, ITEM_LINE, TEXT_INDENT);
    pack.row(Name::ITEM_EDIT_BG, ITEM_HEIGHT, 0xE9F0FA, ITEM_LINE, TEXT_INDENT);
    pack.newsCards(Name::NEWS_ITEM_BG, Name::NEWS_ITEM_DOWN_BG, 566);
    return pack.build();
}

TextureAtlas plainNewsPack() {
    Pack pack;
    pack.newsCards(Name::NEWS_ITEM_BG_NOIMG, Name::NEWS_ITEM_DOWN_BG_NOIMG, 220);
    return pack.build();
}

TextureAtlas menuPack() {
    Pack pack;
    pack.icon(Name::MAIN_MENU_ASK_LEAVE, "askLeaveIcon");
    pack.icon(Name::MAIN_MENU_GET_STUDY, "getStudyIcon");
    pack.icon(Name::MAIN_MENU_TODAY_TASK, "todayTaskList");
    pack.icon(Name::MAIN_MENU_ORAL, "oralIcon");
    pack.icon(Name::MAIN_MENU_PAD_PASS, "padPassIcon");
    pack.icon(Name::MAIN_MENU_PAD_SETTING, "padSetting");
    pack.icon(Name::CHART_SELECTOR_STUDY, "studyChartIcon");
    pack.icon(Name::CHART_SELECTOR_WORD, "wordChartIcon");
    pack.icon(Name::CHART_SELECTOR_MEMORY, "memoryChartIcon");
    pack.icon(Name::CHART_SELECTOR_STATI, "allStatiChartIcon");
    pack.shape(Name::MAIN_MENU_INF_BG).drawRect({0, 0, ROW_WIDTH, 160}, QColor(WHITE));
    pack.row(Name::MAIN_MENU_ITEM_BG, MENU_HEIGHT, WHITE, MENU_LINE, TEXT_INDENT);
    pack.row(Name::MAIN_MENU_ITEM_DOWN_BG, MENU_HEIGHT, MENU_PRESSED, MENU_LINE, TEXT_INDENT);
    pack.row(Name::MAIN_MENU_BTN_BG, MENU_HEIGHT, WHITE, MENU_LINE, 0);
    pack.row(Name::MAIN_MENU_BTN_DOWN_BG, MENU_HEIGHT, MENU_PRESSED, MENU_LINE, 0);
    return pack.build();
}

void buildFont(const char* id, const QString& characters, QRgb color) {
    TextField field(distinctCharacters(characters), {.size = 40, .color = color, .bold = true});
    DynamicAtlas::bitmapFontFromTextField(field, 0, id);
}

std::vector<TextureAtlas> packs;

} // namespace

void AppBitmapFontUtils::initBitmap(const QString& childrenNames) {
    if (packs.empty())
        packs = {homePack(), listPack(), plainNewsPack(), menuPack()};
    buildFont(TASK_DO_INF_LABEL, TASK_CHARACTERS + childrenNames, WHITE);
    buildFont(MAIN_MENU_LABEL, MENU_CHARACTERS + childrenNames, 0x8D8D8D);
}

Texture AppBitmapFontUtils::getBitmap(const QString& name) {
    for (const TextureAtlas& pack : packs)
        if (Texture texture = pack.getTexture(DynamicAtlas::textureName(name)))
            return texture;
    return {};
}

std::unique_ptr<Label> AppBitmapFontUtils::getLabel(const QString& font, const QString& text, double size,
                                                    const QColor& tint, Qt::Alignment align) {
    return std::make_unique<Label>(text, TextFormat{.font = font, .size = size, .color = tint, .align = align});
}

} // namespace tendrel
