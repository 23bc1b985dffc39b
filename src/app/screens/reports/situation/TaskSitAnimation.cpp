/*
 * Flies one label per coin piece and reports each as it lands. start creates all the labels at
 * once and staggers only their tweens; land removes a label, emits its text and disposes of the
 * whole animation after the last.
 */
#include "app/screens/reports/situation/TaskSitAnimation.h"

#include "components/text/BitmapFontUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Tween.h"

namespace tendrel {
namespace {

constexpr auto FLIGHT = 800ms;
constexpr auto INTERVAL = 200ms;

} // namespace

TaskSitAnimation::TaskSitAnimation(DisplayObject& holder, std::vector<int> pieces) : pieces_(std::move(pieces)) {
    holder.addChild(*this);
}

void TaskSitAnimation::start() {
    Duration delay{};
    for (const int piece : pieces_) {
        // A negative number brings its own sign, so only positive ones need one added.
        const QString text = (piece > 0 ? "+" : "") + QString::number(piece);
        auto& label = add(BitmapFontUtils::getLabel(text, 32, Qt::green, Qt::AlignCenter));
        label.setSize(120, 40);
        label.centerPivot();
        label.setScale(HALF_SCALE);
        label.setPosition(160, 170);
        label.setAlpha(0);
        tweenTo(label, {.x = 80, .y = 0, .alpha = 1}, {FLIGHT, delay}, [this, &label] { land(label); });
        // Fifty pieces start over 9.8 seconds, and the last lands at 10.6.
        delay += INTERVAL;
    }
}

void TaskSitAnimation::land(DisplayObject& label) {
    // The text is read first because the label is gone after dispose.
    const QString text = label.visibleText();
    label.dispose();
    addGold.emit(text);
    if (numChildren() == 0)
        dispose();
}

} // namespace tendrel
