#pragma once

#include "platform/controls/Control.h"
#include "platform/display/Owned.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Scheduler.h"

namespace tendrel {

/// Content with a drawer at each side. Code opens a drawer; code, a touch on the content or the back key closes it.
class Drawers : public Control {
public:
    enum class Side { Left, Right };

    Drawers();

    Sprite& content() const { return *content_; }

    /// Makes the side's drawer, in place of the one before. The content moves aside by the drawer's width.
    template <class T, class... Args>
    T& setDrawer(Side side, Args&&... args) {
        removeDrawer(side);
        T& drawer = slider_->add<T>(std::forward<Args>(args)...);
        drawer.setVisible(false);
        drawers_[int(side)] = drawer;
        return drawer;
    }
    /// An open drawer is closed at once.
    void removeDrawer(Side side);

    std::optional<Side> openSide() const { return openSide_; }
    void open(Side side);
    void close();
    void toggle(Side side) { openSide_ ? close() : open(side); }

    /// As the drawer starts to move.
    Signal<> opened;
    Signal<> closed;

private:
    void slideTo(double x, Callback done = {});
    void hideDrawers();

    Sprite* slider_ = &add<Sprite>();
    Sprite* content_ = &slider_->add<Sprite>();
    Quad* veil_;
    std::array<Owned<DisplayObject>, 2> drawers_;
    std::optional<Side> openSide_;
    Subscription slide_;
    Subscription backKey_;
};

} // namespace tendrel
