/*
 * Builds the rows of the task list from pictures and figures that share one bitmap font. buildFont
 * hands the pictures to the font under their names, and addPicture later fetches them by the same
 * names, so it has to run before a row is constructed.
 */
#include "app/screens/reports/situation/TaskSitListItem.h"

#include "app/screens/reports/situation/TaskKindLooks.h"
#include "components/text/BitmapFontUtils.h"
#include "framework/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace tendrel {
namespace {

constexpr auto BACKGROUND = "bg";
constexpr auto UNIT = "taskSitList_tip_group";
constexpr double FONT_SIZE = 48;

} // namespace

void TaskSitListItem::buildFont() {
    Sprite pictures;
    const auto cutOut = [&](const QString& region) {
        pictures.add<Image>(Texture(Assets::getTendrelBitmap(region))).setName(region);
    };
    // Every kind's pictures go in, whichever kinds the server will name, because the font is built
    // before any rows are known.
    for (const TaskKindLook& look : TASK_KIND_LOOKS) {
        cutOut(look.icon);
        cutOut(look.title);
    }
    cutOut(UNIT);
    // This is in pixels; at half scale the background covers 320 by 55 points.
    pictures.add<Quad>(640, 110, QColor(0xF8F8F8)).setName(BACKGROUND);
    // The figures of the rows and the signed coin pieces of TaskSitAnimation both get their labels
    // from BitmapFontUtils, so a new character in either belongs in this list.
    BitmapFontUtils::init("-+/0123456789", pictures.childObjects(),
                          {.size = FONT_SIZE, .color = QColor(0x48DC00), .bold = true});
}

TaskSitListItem::TaskSitListItem(const TaskSituationVO& kind) {
    addPicture(BACKGROUND, {0, 0});
    addPicture(UNIT, {290, 25});
    // A kind without a look still gets its background, unit and figures, but no icon or title.
    if (const TaskKindLook* look = taskKindLook(kind.taskType)) {
        addPicture(look->icon, {15, 18});
        addPicture(look->title, {53, 18});
    }

    auto& figures = add(BitmapFontUtils::getLabel(kind.figures(), FONT_SIZE, Qt::white, Qt::AlignRight));
    // At half scale the label takes 80 points, from 200 to 280, so the right-aligned figures end
    // just before the unit at 290.
    figures.setWidth(160);
    figures.setScale(HALF_SCALE);
    figures.setPosition(200, 13);
}

void TaskSitListItem::addPicture(const QString& name, QPointF place) {
    add<Image>(BitmapFontUtils::getTexture(DynamicAtlas::textureName(name)), HALF_SCALE).setPosition(place);
}

} // namespace tendrel
