/*
 * Composes one still picture, registered as the scene "text", that sets several kinds of text
 * beside each other: labels from the atlas's bitmap fonts, labels from a font set up on the spot,
 * plain labels and an input field. The atlas and both fonts are prepared before the first label is
 * asked for, and the shot comes last, when everything is on the stage.
 */
#include "components/text/AppBitmapFontUtils.h"
#include "components/text/BitmapFontUtils.h"
#include "components/text/CpuToGpuTextImage.h"
#include "components/text/TendrelLabel.h"
#include "components/text/TendrelTextField.h"
#include "gallery/Scene.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "support/AppAtlas.h"

namespace tendrel::gallery {
namespace {

using Packs = AppBitmapFontUtils;

void text(const Camera& camera) {
    TestDevice device;
    loadAppAtlas();
    Packs::initBitmap("王小明");
    // These characters cover the sample line further down, "12月 Words fjy 10:45/8", with its
    // space, colon and slash; a new character in that line belongs here too.
    BitmapFontUtils::init("0123456789月 Wordsfjy:/", {}, {.font = "arial", .size = 40, .color = Qt::white});
    Sprite& root = stage().gpuRoot();
    const auto picture = [&](const char* name, double x, double y) {
        root.add<Image>(Packs::getBitmap(name), HALF_SCALE).setPosition(x, y);
    };

    root.add<Quad>(Stage::WIDTH, 45, 0xF9845B);
    root.add<CpuToGpuTextImage>(380, 70, "王小明 ( 1001 )", "", 42, 0xF6F6F6, true).setPosition(65, 5);

    // Three menu rows, with their tops at 55, 107.5 and 160. The offsets inside a row count from
    // its own y.
    double y = 55;
    for (const char* background : {Packs::MAIN_MENU_ITEM_BG, Packs::MAIN_MENU_ITEM_DOWN_BG, Packs::MAIN_MENU_BTN_BG}) {
        picture(background, 0, y);
        picture(Packs::MAIN_MENU_PAD_PASS, 30, y + 17);
        picture(Packs::ITEM_DIRECT_ICON, 290, y + 19);
        root.add(Packs::getLabel(Packs::MAIN_MENU_LABEL, "修改平板密码 ID12")).setPosition(96, y + 13);
        y += 52.5;
    }

    picture(Packs::TASK_DO_INF_WORD, 14, 222);
    root.add(Packs::getLabel(Packs::TASK_DO_INF_LABEL, "单词")).centerAt(44, 252);
    root.add(Packs::getLabel(Packs::TASK_DO_INF_LABEL, "12/25", 20, 0xEA661D)).centerAt(120, 252);
    picture(Packs::TASK_DO_INF_LIKE_BTN_BG, 230, 238);

    picture(Packs::NEWS_ITEM_BG_NOIMG, 15, 292);
    root.add(BitmapFontUtils::getLabel("12月 Words fjy 10:45/8", 20, Qt::black)).setPosition(25, 298);
    // The same words, size and left edge as the bitmap label above, so that a difference in glyphs
    // or spacing shows in the picture.
    auto& same = root.add<TendrelLabel>(20);
    same.setText("12月 Words fjy 10:45/8");
    same.setPosition(25, 328);
    root.add(BitmapFontUtils::getLabel("12月 Words fjy 10:45/8", 12, Qt::black)).setPosition(25, 374);

    stage().overlay().add<TendrelTextField>(TextInputOptions{.prompt = "手机号码", .size = 23}).setPosition(25, 420);
    camera.shoot(device);
}

const Scenes scenes{{"text", text}};

} // namespace
} // namespace tendrel::gallery
