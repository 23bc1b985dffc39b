#pragma once

#include "platform/controls/Scroller.h"

namespace tendrel {

/// Stacks the children of its `content()`, each below what the one before covers, and scrolls them.
/// A hidden child keeps its room, and every child its x.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();

    /// Stacks the children now. Children that come, go or change their own size are noticed without this.
    void measure();

protected:
    void draw() override;
};

} // namespace tendrel
