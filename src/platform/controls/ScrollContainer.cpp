#include "platform/controls/ScrollContainer.h"

#include <cmath>

namespace tendrel {

ScrollContainer::ScrollContainer() {
    // An item follows its children's boxes only once it has been asked for them.
    content().childrenRect();
    connect(&content(), &QQuickItem::childrenRectChanged, this, [this] { invalidate(); });
    connect(&content(), &QQuickItem::childrenChanged, this, [this] { invalidate(); });
}

void ScrollContainer::measure() {
    invalidate();
    validate();
}

void ScrollContainer::draw() {
    double bottom = layout().top;
    double gap = 0;
    for (DisplayObject* child : content().childObjects()) {
        child->setY(bottom + std::exchange(gap, layout().gap));
        bottom = std::ceil(std::max(child->y(), child->bottom()));
    }
    setContentHeight(bottom + layout().bottom);
    Scroller::draw();
}

} // namespace tendrel
