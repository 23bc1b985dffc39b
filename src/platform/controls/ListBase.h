#pragma once

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/RowHeights.h"
#include "platform/controls/Scroller.h"

#include <map>
#include <set>

namespace tendrel {

enum class SelectionMode { None, Single, Multiple };

/// What lists of every item type share: a screenful of rows that are used again and again, and the selection.
/// Items that come or go above the view do not move the rows in it.
class ListBase : public Scroller {
public:
    /// Gives every row this much room, whatever its own height.
    void setRowHeight(double height);

    /// A row selects itself, by `setSelected`. One row at a time can, unless this says otherwise.
    void setSelectionMode(SelectionMode mode) { selectionMode_ = mode; }
    const std::set<int>& selectedIndices() const { return selection_; }
    void setSelectedIndices(std::set<int> indices);
    void selectAll();
    void clearSelection() { setSelectedIndices({}); }

    Signal<> selectionChanged;

protected:
    /// Only a row of the same kind is used again for an index.
    virtual int kindAt(int) const { return 0; }
    virtual std::unique_ptr<ListRow> makeRow(int kind) = 0;
    virtual void bindRow(ListRow& row, int index) = 0;

    void applyChange(const ListChange& change);
    /// All items are new: the list starts at its top, with nothing selected.
    void resetRows(int count);
    /// For when `makeRow` will make something else.
    void disposeRows();

private:
    struct Slot {
        ListRow* row = nullptr;
        int kind = 0;
    };

    void fillView() override;
    void prepareJump(double position) override;

    double rowTop(int index) { return layout().top + heights_.top(index); }
    int indexAt(double y) { return heights_.indexAt(y - layout().top); }
    double totalHeight() const { return layout().top + heights_.total() + layout().bottom; }
    bool measureRowsInView();
    bool measure(int index);
    ListRow& rowFor(int index);
    Slot takeSpare(int kind);
    void recycle(int first, int end);
    void renumber(int from, int by);
    void followRow(ListRow& row);

    RowHeights heights_;
    std::optional<double> rowHeight_;
    std::map<int, Slot> shown_;
    std::vector<Slot> spare_;
    SelectionMode selectionMode_ = SelectionMode::Single;
    std::set<int> selection_;
};

} // namespace tendrel
