/*
 * Lets a new index, owner or item mark the row, so that several changes end in one commitData().
 */
#include "platform/controls/ItemRenderer.h"

namespace tendrel {

void ListRow::setIndex(int index) {
    if (std::exchange(index_, index) != index)
        invalidateData();
}

void ListRow::setOwner(ListBase* owner) {
    if (std::exchange(owner_, owner) != owner)
        invalidateData();
}

void ListRow::setSelected(bool selected) {
    if (std::exchange(isSelected_, selected) != selected)
        changed.emit();
}

void ListRow::invalidateData() {
    dataChanged_ = true;
    invalidate();
}

void ListRow::draw() {
    // Without an item the flag stays set, and the commit waits for a later draw.
    if (hasData() && std::exchange(dataChanged_, false))
        commitData();
}

} // namespace tendrel
