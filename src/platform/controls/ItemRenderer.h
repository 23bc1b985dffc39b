#pragma once

#include "platform/controls/Control.h"

#include <optional>

namespace tendrel {

class ListBase;

/// A row that a list uses for one item after another. It builds its parts in `initialize` and fills them in
/// `commitData`. The list sets its width; its height is the one it sets, or else reaches as far down as its parts.
class ListRow : public Control {
public:
    int index() const { return index_; }
    void setIndex(int index);
    ListBase* owner() const { return owner_; }
    void setOwner(ListBase* owner);

    bool isSelected() const { return isSelected_; }
    /// The list's selection follows. A row with a selected look overrides this, or listens to `changed`.
    virtual void setSelected(bool selected);

    /// Has `commitData` run at the next `draw`.
    void invalidateData();

    /// The row was selected or deselected.
    Signal<> changed;

protected:
    virtual void commitData() = 0;
    virtual bool hasData() const = 0;
    void draw() override;

private:
    int index_ = -1;
    ListBase* owner_ = nullptr;
    bool isSelected_ = false;
    bool dataChanged_ = false;
};

/// A row for items of one type.
template <class Item>
class ItemRenderer : public ListRow {
public:
    /// It is there whenever `commitData` runs.
    const Item& data() const { return data_.value(); }
    void setData(Item item) {
        if constexpr (std::equality_comparable<Item>)
            if (data_ == item)
                return;
        data_ = std::move(item);
        invalidateData();
    }

protected:
    bool hasData() const final { return data_.has_value(); }

private:
    std::optional<Item> data_;
};

/// A row that knows its place among the groups. Its `layoutIndex` counts the headers too.
template <class Item>
class GroupedItemRenderer : public ItemRenderer<Item> {
public:
    int groupIndex = -1;
    int itemIndex = -1;
    int layoutIndex = -1;
};

} // namespace tendrel
