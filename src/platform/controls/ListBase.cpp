/*
 * Keeps rows only for the items in view and uses them again for others. fillView() measures until
 * the heights settle, taking rows from spare_ or from makeRow(), and recycle() gives back those
 * that leave. shown_, selection_ and heights_ all go by index, so a change to the collection must
 * shift all three. A row's own change of selection comes in through followRow() and ends in
 * setSelectedIndices().
 */
#include "platform/controls/ListBase.h"

#include <cmath>

namespace tendrel {
namespace {

/// Measuring a row can bring others into view, but seldom more than twice in a row.
constexpr int MOST_PASSES = 8;
/// A jump measures this many rows at most, and trusts the estimate for the rest.
constexpr int MOST_ROWS_JUMPED = 200;

} // namespace

void ListBase::setRowHeight(double height) {
    rowHeight_ = height;
    invalidate();
}

void ListBase::setSelectedIndices(std::set<int> indices) {
    std::erase_if(indices, [this](int index) {
        return selectionMode_ == SelectionMode::None || index < 0 || index >= heights_.count();
    });
    // selection_ is replaced before the rows hear of it, so the followRow() calls they set off
    // find row and selection agreed and return. The rows are set even if nothing changed: in mode
    // None, a row that selected itself is set back.
    const bool isChange = std::exchange(selection_, indices) != indices;
    for (const auto& [index, slot] : shown_)
        slot.row->setSelected(selection_.contains(index));
    if (isChange)
        selectionChanged.emit();
}

void ListBase::selectAll() {
    std::set<int> all;
    for (int index = 0; index < heights_.count(); ++index)
        all.insert(all.end(), index);
    setSelectedIndices(std::move(all));
}

void ListBase::followRow(ListRow& row) {
    if (row.isSelected() == selection_.contains(row.index()))
        return;
    // Outside Multiple the set starts empty: with row 2 selected, selecting row 5 gives just 5,
    // and row 2 is deselected.
    auto indices = selectionMode_ == SelectionMode::Multiple ? selection_ : std::set<int>();
    if (row.isSelected())
        indices.insert(row.index());
    else
        indices.erase(row.index());
    setSelectedIndices(std::move(indices));
}

void ListBase::applyChange(const ListChange& change) {
    const int end = change.index + change.count;
    invalidate();
    switch (change.kind) {
    case ListChange::Kind::Inserted:
        heights_.insert(change.index, change.count);
        renumber(change.index, change.count);
        break;
    // Removing 2 rows at 3 makes end 5: rows 3 and 4 are recycled and deselected, then row 5
    // becomes 3. Renumbering first would bring row 5 onto an index still in use.
    case ListChange::Kind::Removed: {
        heights_.remove(change.index, change.count);
        recycle(change.index, end);
        const auto deselected = std::erase_if(selection_, [&](int row) { return row >= change.index && row < end; });
        renumber(end, -change.count);
        if (deselected > 0)
            selectionChanged.emit();
        break;
    }
    case ListChange::Kind::Updated:
        for (auto each = shown_.lower_bound(change.index); each != shown_.lower_bound(end); ++each) {
            bindRow(*each->second.row, each->first);
            // setData() ignores an equal item, so the commit is asked for here.
            each->second.row->invalidateData();
        }
        break;
    }
}

// Indices below from stay, and the others move by the same amount, so their order holds. Both
// containers are emptied first, so no moved entry lands on one still waiting to move.
void ListBase::renumber(int from, int by) {
    const auto moved = [=](int index) { return index < from ? index : index + by; };
    for (const int index : std::exchange(selection_, {}))
        selection_.insert(selection_.end(), moved(index));
    for (const auto& [index, slot] : std::exchange(shown_, {})) {
        shown_[moved(index)] = slot;
        slot.row->setIndex(moved(index));
    }
}

void ListBase::resetRows(int count) {
    // The old count sets the range, so this comes before the heights are dropped.
    recycle(0, heights_.count());
    heights_ = {};
    heights_.insert(0, count);
    setContentHeight(0);
    invalidate();
    clearSelection();
}

void ListBase::disposeRows() {
    // The shown rows join the spare ones, so that one loop disposes of both.
    recycle(0, heights_.count());
    for (const Slot& slot : std::exchange(spare_, {}))
        slot.row->dispose();
    invalidate();
}

void ListBase::fillView() {
    heights_.setGap(layout().gap);

    // A row that was in view stays where it is on the screen, whatever the rows above it turn out to measure.
    const int anchor = shown_.empty() ? -1 : shown_.begin()->first;
    double anchorTop = shown_.empty() ? 0 : shown_.begin()->second.row->y();
    // If a row above the anchor was taken for 40 high and measures 60, the anchor's top goes from
    // 100 to 120, and the 20 is handed on with the new content height.
    const auto resize = [&] {
        const double top = anchor < 0 ? 0 : rowTop(anchor);
        setContentHeight(totalHeight(), top - std::exchange(anchorTop, top));
    };
    resize();
    // A pass without news ends the loop early.
    for (int pass = 0; pass < MOST_PASSES && measureRowsInView(); ++pass)
        resize();

    for (const auto& [index, slot] : shown_)
        slot.row->setY(rowTop(index));
    // Rows are hidden only now, when no further pass can take them up again.
    for (const Slot& slot : spare_)
        slot.row->setVisible(false);
}

bool ListBase::measureRowsInView() {
    const int first = indexAt(viewTop());
    const double bottom = viewTop() + height();
    // Rows that left the view are given back before measuring, so those coming in can use them.
    recycle(0, first);
    recycle(indexAt(bottom) + 1, heights_.count());

    bool isNews = false;
    // rowTop() is asked anew each time, since each measured height moves the rows after it:
    // shorter rows bring more into view.
    for (int index = first; index < heights_.count() && rowTop(index) < bottom; ++index)
        isNews |= measure(index);
    return isNews;
}

// A position kept from an earlier visit names the same rows only when those above it have their real heights.
void ListBase::prepareJump(double position) {
    // With a fixed row height there is nothing to measure.
    const int end = rowHeight_ ? 0 : std::min(heights_.count(), MOST_ROWS_JUMPED);
    for (int index = 0; index < end && rowTop(index) < position + height(); ++index) {
        if (heights_.isMeasured(index))
            continue;
        measure(index);
        // Given back at once, so one row of each kind can serve the whole run.
        recycle(index, index + 1);
    }
    setContentHeight(totalHeight());
    invalidate();
}

bool ListBase::measure(int index) {
    ListRow& row = rowFor(index);
    // A new width can change the height, so the data is committed again before measuring.
    if (row.width() != width()) {
        row.setWidth(width());
        row.invalidateData();
    }
    row.validate();
    // The fixed height comes first, then the row's own, then the bottom of its parts. The result
    // is rounded up and at least 1, so 43.2 gives 44, and an empty row still takes up space.
    const double height = rowHeight_ ? *rowHeight_ : row.height() > 0 ? row.height() : row.localBounds().bottom();
    return heights_.set(index, std::max(1.0, std::ceil(height)));
}

ListRow& ListBase::rowFor(int index) {
    if (const auto found = shown_.find(index); found != shown_.end())
        return *found->second.row;

    const Slot slot = takeSpare(kindAt(index));
    shown_[index] = slot;
    ListRow& row = *slot.row;
    // The index comes before the selection, because followRow() looks the row up by it.
    row.setIndex(index);
    bindRow(row, index);
    row.invalidateData();
    row.setVisible(true);
    // The row has its parts and its item before it hears of the selection.
    row.setWidth(width());
    row.validate();
    row.setSelected(selection_.contains(index));
    return row;
}

ListBase::Slot ListBase::takeSpare(int kind) {
    const auto found = std::find_if(spare_.begin(), spare_.end(), [=](const Slot& slot) { return slot.kind == kind; });
    if (found != spare_.end()) {
        const Slot slot = *found;
        spare_.erase(found);
        return slot;
    }
    // A row is wired once, when made, and keeps these connections as it passes between shown_ and
    // spare_. One whose height changes later asks for a new layout.
    ListRow& row = content().add(makeRow(kind));
    row.setOwner(this);
    row.changed.connect(*this, [this, &row] { followRow(row); });
    connect(&row, &QQuickItem::heightChanged, this, [this] { invalidate(); });
    return {&row, kind};
}

void ListBase::recycle(int first, int end) {
    // The range excludes end. The rows stay children of the content and visible until fillView()
    // hides them.
    for (auto each = shown_.lower_bound(first); each != shown_.end() && each->first < end; each = shown_.erase(each))
        spare_.push_back(each->second);
}

} // namespace tendrel
