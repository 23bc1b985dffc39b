#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace tendrel {

/// A modal view: it dims the whole stage and takes all touches until it is disposed, but neither one that came down
/// before it opened nor the rest of the double tap that opened it. It also takes the back key while it is open.
class PopUp : public Sprite {
public:
    /// Its place among the overlay's children, in front of those that have none.
    static constexpr double Z = 1;

    /// Makes a pop-up on the overlay, which owns it. Hold it in an `Owned` to end it with its opener.
    template <std::derived_from<PopUp> T, class... Args>
    static T& open(Args&&... args) {
        return stage().overlay().add<T>(std::forward<Args>(args)...);
    }

    PopUp() {
        setSize(stage().size());
        setZ(Z);
        backdrop_ = &add<Quad>(width(), height(), QColor(0, 0, 0, 110));
        stage().letSettle(*this);
        stage().holdBackKey(*this, [this] { goBack(); });
    }

    /// Where it shows something, in stage coordinates: all that stands on its dimmed backdrop.
    QRectF contentBounds() const {
        QRectF united;
        for (const DisplayObject* child : childObjects())
            if (child != backdrop_ && child->isVisible())
                united |= child->stageBounds();
        return united;
    }

protected:
    Quad& backdrop() const { return *backdrop_; }
    /// What one press of the back key does; nothing behind the pop-up hears of it. By default it closes.
    virtual void goBack() { dispose(); }

private:
    Quad* backdrop_ = nullptr;
};

} // namespace tendrel
