/*
 * Turns the rows of task counts into a column of badges with figures beside them, joined by a line
 * behind. Each call of showItem throws the old column away and builds a new one. labels_ drives
 * the layout: its size gives the next free slot, the length of the line and the answer of
 * hasBadges.
 */
#include "app/screens/reports/today/TaskDoInfSprite.h"

#include "app/state/MyTools.h"
#include "components/text/AppBitmapFontUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

namespace tendrel {
namespace {

using Packed = AppBitmapFontUtils;

constexpr double BADGE_SIZE = 60;
constexpr double BADGE_LEFT = (MyTools::standWidth - BADGE_SIZE) / 2;
constexpr double SLOT_HEIGHT = BADGE_SIZE + 18;

struct BadgeKind {
    const char* code;
    const char* word;
    const char* picture;
    QRgb figureColor;
};

// Codes must match exactly, case included. The order here does not affect the column, which
// follows the rows.
constexpr BadgeKind KINDS[] = {
    {"yy.W", "单词", Packed::TASK_DO_INF_WORD, 0xEA661D}, {"yy.R", "阅读", Packed::TASK_DO_INF_READ, 0x2DADE9},
    {"yy.E", "习题", Packed::TASK_DO_INF_EXCI, 0xBAE92D}, {"yy.D", "朗读", Packed::TASK_DO_INF_ALOUD, 0xF18633},
    {"@y.O", "口语", Packed::TASK_DO_INF_ORAL, 0x4BC1C5}, {"za.P", "绘本", Packed::TASK_DO_INF_PICT, 0x996600},
    {"Y.cd", "卡片", Packed::TASK_DO_INF_WORD, 0x996600},
};

const BadgeKind* kindOf(const QString& code) {
    const auto* found =
        std::find_if(std::begin(KINDS), std::end(KINDS), [&](const BadgeKind& kind) { return code == kind.code; });
    // The pointer leads into the constant table, so it stays valid; null means an unknown kind.
    return found == std::end(KINDS) ? nullptr : found;
}

/// As high as a badge, with its text in the middle of that height.
std::unique_ptr<Label> badgeLabel(const QString& text, const QColor& color, double width, Qt::Alignment align) {
    auto label = Packed::getLabel(Packed::TASK_DO_INF_LABEL, text, 20, color, align | Qt::AlignVCenter);
    label->setSize(width, BADGE_SIZE);
    return label;
}

} // namespace

TaskDoInfItem::TaskDoInfItem(const QString& word, const QString& picture) {
    add<Image>(Packed::getBitmap(picture), HALF_SCALE);
    // Added after the picture to lie over it, in a box of the badge's full size, so the word is
    // centred both ways.
    add(badgeLabel(word, Qt::white, BADGE_SIZE, Qt::AlignHCenter));
}

void TaskDoInfSprite::showItem(const std::vector<TaskSituationVO>& rows) {
    disposeChildren();
    // The labels were children and have just been disposed of, so their pointers must go as well.
    labels_.clear();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const BadgeKind* kind = kindOf(row->taskType);
        if (!kind)
            continue;
        // Counts the badges built and not the rows read, so a skipped row leaves no gap. For a
        // known, an unknown and a known row, the last goes to 0 and the first to 78.
        const double top = SLOT_HEIGHT * double(labels_.size());
        add<TaskDoInfItem>(kind->word, kind->picture).setPosition(BADGE_LEFT, top);
        auto& figures = add(badgeLabel(row->figures(), kind->figureColor, 100, Qt::AlignLeft));
        figures.setName(row->taskType);
        figures.setPosition(BADGE_LEFT + 80, top);
        labels_.push_back(&figures);
    }
    // Without badges the formula in addLine would give a negative height.
    if (!labels_.empty())
        addLine();
}

void TaskDoInfSprite::addLine() {
    const auto badges = double(labels_.size());
    auto& line = add<Image>(Packed::getBitmap(Packed::TASK_DO_INF_LINE), HALF_SCALE);
    line.setX(MyTools::standWidth / 2);
    // Three badges give 200 points, which ends behind the third badge (156 to 216). Dividing by
    // HALF_SCALE makes up for the picture's scale.
    line.setHeight((BADGE_SIZE * badges + 10 * (badges - 1)) / HALF_SCALE);
    addChildAt(line, 0);
}

} // namespace tendrel
