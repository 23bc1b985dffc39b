/*
 * A tap opens the sheet, which builds one toggle row per choice from the picker's own list and
 * selection. A tapped row calls back into `choose`, which ends the sheet, stores the index and
 * only then emits `changed`. A tap on the backdrop closes the sheet and leaves the selection
 * alone.
 */
#include "platform/controls/PickerList.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/display/Tap.h"
#include "platform/display/Tween.h"

namespace tendrel {
namespace {

constexpr double ARROW_ROOM = 24;
constexpr double ROW_HEIGHT = 46;
/// A cut row shows that there is more to scroll to.
constexpr double MOST_ROWS_SHOWN = 5.8;
constexpr double SHEET_MARGIN = Theme::GUTTER;

ButtonStyle fieldStyle() {
    using namespace Palette;
    return {.up = {TEXT, SURFACE, LINE},
            .down = {TEXT, ACCENT_TINT, ACCENT},
            .label = {.size = 14},
            .radius = Theme::RADIUS,
            .padding = ARROW_ROOM,
            .height = 32};
}

ButtonStyle rowStyle() {
    using namespace Palette;
    return {.down = {TEXT, PRESSED},
            .selected = {ACCENT_PRESSED, ACCENT_TINT},
            .radius = Theme::RADIUS,
            .height = ROW_HEIGHT};
}

} // namespace

/// The choices, sliding up from the bottom of the stage.
class PickerList::Sheet final : public PopUp {
public:
    explicit Sheet(PickerList& picker) {
        // Three choices take 138; ten take 5.8 * 46 = 266.8 and scroll.
        const double rowsHeight = std::min<double>(picker.choices_.size(), MOST_ROWS_SHOWN) * ROW_HEIGHT;
        auto& card = add<Sprite>();
        // The lower corners lie below the stage.
        card.add<Shape>().drawRoundRect({0, 0, width(), rowsHeight + 3 * SHEET_MARGIN}, SHEET_MARGIN, Palette::SURFACE);
        card.setY(height());
        // Two of the card's three margins come into view, one above the rows and one below.
        tweenTo(card, {.y = height() - rowsHeight - 2 * SHEET_MARGIN}, {.duration = 200ms});

        auto& rows = card.add<ScrollContainer>();
        rows.setPosition(SHEET_MARGIN, SHEET_MARGIN);
        rows.setSize(width() - 2 * SHEET_MARGIN, rowsHeight);
        for (int index = 0; index < picker.choices_.size(); ++index) {
            auto& row = rows.content().add<ToggleButton>(picker.choices_[index], rowStyle());
            row.setWidth(rows.width());
            row.setSelected(index == picker.selected_);
            row.triggered.connect(picker, [&picker, index] { picker.choose(index); });
        }
        // Aims the middle of the selected row at the middle of the view, within the scroller's
        // bounds. Of ten choices, index 6 gives 299 - 133.4 = 165.6, while index 0 gives -110.4
        // and so ends at 0.
        rows.scrollTo((picker.selected_ + 0.5) * ROW_HEIGHT - rowsHeight / 2);

        onTap(backdrop(), TapRule::Inside, [this] { dispose(); });
    }
};

PickerList::PickerList(QStringList choices) : Button({}, fieldStyle()), choices_(std::move(choices)) {
    double widest = 0;
    // The label holds each choice in turn to measure it; `setSelectedIndex(0)` then puts the first
    // one back.
    for (const QString& choice : choices_) {
        setLabel(choice);
        widest = std::max(widest, implicitWidth());
    }
    setWidth(widest);
    setSelectedIndex(0);
    triggered.connect(*this, [this] { sheet_ = PopUp::open<Sheet>(*this); });
}

void PickerList::setSelectedIndex(int index) {
    if (index < 0 || index >= choices_.size())
        return;
    selected_ = index;
    setLabel(choices_[index]);
}

void PickerList::draw() {
    Button::draw();
    // At 100 by 32 the tip is (87, 18.5), with arms up to (83, 14.5) and (91, 14.5).
    const QPointF tip(width() - ARROW_ROOM / 2 - 1, height() / 2 + 2.5);
    const Stroke line{Palette::ACCENT, 1.8, Qt::RoundCap};
    arrow_->clear().drawLine(tip + QPointF(-4, -4), tip, line).drawLine(tip, tip + QPointF(4, -4), line);
}

void PickerList::choose(int index) {
    // Comes before the comparison, so that tapping the current choice closes the sheet too.
    sheet_.reset();
    if (index == selected_)
        return;
    setSelectedIndex(index);
    changed.emit(index);
}

} // namespace tendrel
