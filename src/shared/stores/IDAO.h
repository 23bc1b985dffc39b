#pragma once

#include <vector>

namespace tendrel {

/// Access to one kind of stored record.
template <class Item>
class IDAO {
public:
    virtual ~IDAO() = default;

    virtual std::vector<Item> findAll() = 0;
    virtual void insert(const Item& item) = 0;
    virtual void update(const Item& item) = 0;
    virtual void deleteItem(const Item& item) = 0;
};

} // namespace tendrel
