#pragma once

#include "platform/runtime/Signal.h"

#include <memory>
#include <vector>

namespace tendrel {

/// What happened to `count` items, from `index` on.
struct ListChange {
    enum class Kind { Inserted, Removed, Updated };

    Kind kind = Kind::Updated;
    int index = 0;
    int count = 0;
};

/// Items in order, which tell a list of every change. It is a handle: copies are the same collection, and a separate
/// one is made from `items()`.
template <class Item>
class ListCollection {
public:
    ListCollection() = default;
    ListCollection(std::vector<Item> items) { shared_->items = std::move(items); }
    ListCollection(const ListCollection&) = default;
    ListCollection& operator=(const ListCollection&) = default;

    const std::vector<Item>& items() const { return shared_->items; }
    auto begin() const { return items().begin(); }
    auto end() const { return items().end(); }
    int size() const { return static_cast<int>(items().size()); }
    bool isEmpty() const { return items().empty(); }
    const Item& at(int index) const { return items().at(index); }
    /// -1 for an item that is not there.
    int indexOf(const Item& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void append(Item item) { insert(size(), {std::move(item)}); }
    void insert(int index, std::vector<Item> added) {
        shared_->items.insert(begin() + index, std::move_iterator(added.begin()), std::move_iterator(added.end()));
        changed().emit({ListChange::Kind::Inserted, index, static_cast<int>(added.size())});
    }

    /// An index that names no item changes nothing, here and in `updateAt`.
    void removeAt(int index) { erase(index, has(index) ? 1 : 0); }
    void remove(const Item& item) { removeAt(indexOf(item)); }
    void clear() { erase(0, size()); }

    /// Has rows drawn again whose items point to something that changed.
    void updateAt(int index) { changed().emit({ListChange::Kind::Updated, index, has(index) ? 1 : 0}); }
    void updateAll() { changed().emit({ListChange::Kind::Updated, 0, size()}); }

    Signal<const ListChange&>& changed() const { return shared_->changed; }

private:
    struct Shared {
        std::vector<Item> items;
        Signal<const ListChange&> changed;
    };

    bool has(int index) const { return index >= 0 && index < size(); }
    void erase(int index, int count) {
        if (count == 0)
            return;
        shared_->items.erase(begin() + index, begin() + index + count);
        changed().emit({ListChange::Kind::Removed, index, count});
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace tendrel
