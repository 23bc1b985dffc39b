#include "components/calendar/Calendar.h"

#include "components/text/BitmapFontUtils.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace tendrel {
namespace {

constexpr QColor PLAIN_DAY{0xCC, 0xCC, 0xCC};

} // namespace

Calendar::Calendar()
    : scroller(add<ScrollContainer>()),
      mark_(add<DayMark>(BitmapFontUtils::getTexture(DynamicAtlas::textureName(MARK)))) {
    mark_.setPivot(mark_.localBounds().center());
    mark_.setTouchable(false);
    mark_.removeFromParent();

    scroller.setLayout({.gap = 30, .bottom = 40});
    scroller.setAlwaysScrolls(true);
    scroller.setClip(false);
    scroller.setSize(stage().size());

    const QDate today = runtime().now().date();
    addMonth(today);
    addMonth(today.addMonths(-1));
}

void Calendar::addMonth(QDate date) {
    auto& month = scroller.content().add<CalendarMonth>(date, PLAIN_DAY, mark_);
    month.setX((Stage::WIDTH - CalendarMonth::WIDTH) / 2);
    map[{date.year(), date.month() - 1}] = &month;
}

CalendarMonth* Calendar::getMonthExt(int year, int month) const {
    const auto found = map.find({year, month});
    return found != map.end() ? found->second : nullptr;
}

std::optional<QDate> Calendar::getSelectDate() const {
    if (!mark_.month)
        return std::nullopt;
    return mark_.month->date.addDays(mark_.day - 1);
}

} // namespace tendrel
