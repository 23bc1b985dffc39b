#pragma once

#include "platform/display/Sprite.h"

namespace tendrel {

/// Coin pieces that fly, one after another, out of the holder towards the coin figure. It goes with the last of them.
class TaskSitAnimation final : public Sprite {
public:
    /// The holder takes it over.
    TaskSitAnimation(DisplayObject& holder, std::vector<int> pieces);

    void start();

    /// A piece has arrived, as its text: "+25" or "-10".
    Signal<const QString&> addGold;

private:
    void land(DisplayObject& label);

    std::vector<int> pieces_;
};

} // namespace tendrel
