/*
 * Ties a collection to the rows of ListBase: its changes go to applyChange(), and a new collection
 * resets the rows. makeRenderer_ decides both which row makeRow() builds and which type bindRow()
 * casts it to, so the rows must be disposed of whenever it changes.
 */
#pragma once

#include "platform/controls/ListBase.h"
#include "platform/controls/StandardRow.h"

namespace tendrel {

/// Shows a collection, in rows of a renderer class or in standard rows.
template <class Item>
class List : public ListBase {
public:
    /// False until a collection has been set, even an empty one.
    bool hasDataProvider() const { return following_.isActive(); }
    ListCollection<Item>& dataProvider() { return items_; }
    virtual void setDataProvider(ListCollection<Item> items) {
        // The former collection is let go first, so its changes no longer reach rows that show the
        // new one.
        following_.cancel();
        items_ = items;
        following_ = items_.changed().connect(*this, [this](const ListChange& change) { applyChange(change); });
        resetRows(items_.size());
    }

    template <std::derived_from<ItemRenderer<Item>> Renderer>
    void setItemRenderer() {
        makeRenderer_ = [] { return std::make_unique<Renderer>(); };
        // Rows of the former class would be cast to the wrong type if they were bound again.
        disposeRows();
    }
    void setStandardRows(std::function<RowText(const Item&)> textOf) {
        makeRenderer_ = {};
        textOf_ = std::move(textOf);
        disposeRows();
    }

    /// A standard row was tapped.
    Signal<Item> triggered;

private:
    std::unique_ptr<ListRow> makeRow(int) override {
        if (makeRenderer_)
            return makeRenderer_();
        auto row = std::make_unique<StandardRow>();
        // The row serves one item after another, so its index is read at the tap, not when it is
        // made. The check covers a row whose item has gone from the end of the collection.
        row->triggered.connect(*this, [this, &row = *row] {
            if (row.index() < items_.size())
                triggered.emit(items_.at(row.index()));
        });
        return row;
    }

    void bindRow(ListRow& row, int index) override {
        if (makeRenderer_)
            static_cast<ItemRenderer<Item>&>(row).setData(items_.at(index));
        else
            static_cast<StandardRow&>(row).setData(textOf_ ? textOf_(items_.at(index)) : RowText());
    }

    ListCollection<Item> items_;
    Subscription following_;
    std::function<std::unique_ptr<ListRow>()> makeRenderer_;
    std::function<RowText(const Item&)> textOf_;
};

} // namespace tendrel
