/*
 * Flattens the groups into one run of rows, headers included. setGroups() builds places_, in which
 * the row methods look up each index that ListBase hands them. groups_ and places_ must change
 * together, since a place holds indices into groups_.
 */
#pragma once

#include "platform/controls/ListBase.h"
#include "platform/controls/StandardRow.h"

namespace tendrel {

template <class Item>
struct ListGroup {
    QString header;
    std::vector<Item> children;
};

/// Shows groups of items, each under a header row.
template <class Item, std::derived_from<GroupedItemRenderer<Item>> Renderer,
          std::derived_from<ItemRenderer<QString>> HeaderRenderer = GroupHeaderRow>
class GroupedList : public ListBase {
public:
    const std::vector<ListGroup<Item>>& groups() const { return groups_; }
    void setGroups(std::vector<ListGroup<Item>> groups) {
        groups_ = std::move(groups);
        places_.clear();
        // The inner loop starts at -1, so even an empty group gets its header. Groups of 2 and 0
        // items give the places (0, -1), (0, 0), (0, 1) and (1, -1): four rows. std::ssize is
        // signed, which the comparison with -1 needs.
        for (int group = 0; group < std::ssize(groups_); ++group)
            for (int item = HEADER; item < std::ssize(groups_[group].children); ++item)
                places_.push_back({group, item});
        resetRows(static_cast<int>(places_.size()));
    }

private:
    static constexpr int HEADER = -1;

    struct Place {
        int group = 0;
        int item = HEADER;
    };

    // Spare rows are reused by kind, so a header row never comes back for an item, and the casts
    // in bindRow() hold.
    int kindAt(int index) const override { return places_[index].item == HEADER ? HEADER : 0; }

    std::unique_ptr<ListRow> makeRow(int kind) override {
        if (kind == HEADER)
            return std::make_unique<HeaderRenderer>();
        return std::make_unique<Renderer>();
    }

    void bindRow(ListRow& row, int index) override {
        const auto [group, item] = places_[index];
        if (item == HEADER)
            return static_cast<HeaderRenderer&>(row).setData(groups_[group].header);
        auto& renderer = static_cast<Renderer&>(row);
        renderer.groupIndex = group;
        renderer.itemIndex = item;
        renderer.layoutIndex = index;
        renderer.setData(groups_[group].children[item]);
    }

    std::vector<ListGroup<Item>> groups_;
    std::vector<Place> places_;
};

} // namespace tendrel
