/*
 * Lays out stacked horizontal bars once, in the constructor, and opens a tooltip for a segment on
 * which a finger rests. The longest total is found first, because lengthOf() scales both ticks and
 * segments by it. Touches arrive in two ways: a segment starts or cancels the delayed tooltip,
 * while the stage hides an open one as soon as a new touch begins.
 */
#include "components/charts/StackedBarChart.h"

#include "components/charts/ChartGeometry.h"
#include "components/charts/Marks.h"
#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"
#include "platform/display/Tap.h"
#include "platform/runtime/Runtime.h"

#include <numeric>

namespace tendrel {
namespace {

constexpr Duration TOOLTIP_DELAY = 500ms;
constexpr double TOOLTIP_TEXT_SIZE = 15;
constexpr double BAR_THICKNESS = 22;
constexpr double TICK_LENGTH = 4;
constexpr double LABEL_GAP = 6;

const TextFormat STACK_LABEL{.size = 12, .color = Palette::TEXT};
const TextFormat TICK_LABEL{.size = 11, .color = Palette::MUTED_TEXT};

} // namespace

double BarStack::total() const {
    return std::accumulate(segments.begin(), segments.end(), 0.0,
                           [](double sum, const Segment& segment) { return sum + segment.value; });
}

StackedBarChart::StackedBarChart(QSizeF plot, const std::vector<BarStack>& stacks)
    : tips_(&add<Tips>(TOOLTIP_TEXT_SIZE)) {
    setSize(plot);
    for (const BarStack& stack : stacks)
        longest_ = std::max(longest_, stack.total());

    addValueAxis();
    // The first stack is the lowest: three stacks in a height of 150 have their middles at 125, 75
    // and 25.
    for (int i = 0; i < std::ssize(stacks); ++i)
        addStack(stacks[i], height() - (i + 0.5) * height() / double(stacks.size()));

    stage().touched.connect(*this, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            tips_->hide();
    });
}

void StackedBarChart::addValueAxis() {
    add<Quad>(1, height(), Palette::LINE).setX(-1);
    add<Quad>(width() + 1, 1, Palette::LINE).setPosition(-1, -1);
    for (const double value : roundTicks(longest_)) {
        auto& tick = add<Quad>(1, TICK_LENGTH, Palette::FAINT_TEXT);
        // Value 0 lands at -1, right on the vertical axis line.
        tick.setPosition(std::round(lengthOf(value)) - 1, -TICK_LENGTH);
        auto& label = add<TextField>(QString::number(value), TICK_LABEL);
        label.setPosition(tick.bounds().center().x() - label.width() / 2, tick.y() - label.height());
    }
}

void StackedBarChart::addStack(const BarStack& stack, double middle) {
    auto& label = add<TextField>(stack.label, STACK_LABEL);
    label.setPosition(-LABEL_GAP - label.width(), middle - label.height() / 2);

    double sum = 0;
    for (const BarStack::Segment& segment : stack.segments) {
        if (segment.value <= 0)
            continue;
        // With a longest stack of 50 on a width of 200, segments of 10 and 30 cover 0 to 40 and 40
        // to 160.
        const QRectF area(lengthOf(sum), middle - BAR_THICKNESS / 2, lengthOf(segment.value), BAR_THICKNESS);
        auto& bar = add<Bar>(area, segment.color, segment.tips);
        bar.touched.connect(*this, [this, &bar](const Touch& touch) { followFinger(bar, touch); });
        sum += segment.value;
    }
}

// Only moves that stay near keep the delay running; straying or lifting the finger cancels it.
// Once the tooltip is open, neither closes it.
void StackedBarChart::followFinger(const Bar& segment, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        resting_ = runtime().delayedCall(*this, TOOLTIP_DELAY, [this, &segment] {
            tips_->showAbove(segment.bounds().center(), segment.tips, width());
        });
    } else if (touch.phase != TouchPhase::Moved || !isNear(touch)) {
        resting_.cancel();
    }
}

} // namespace tendrel
