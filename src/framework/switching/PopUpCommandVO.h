#pragma once

#include <memory>

namespace tendrel {

class ScreenBaseMediator;

/// A screen to show above the others, outside the history.
struct PopUpCommandVO {
    std::shared_ptr<ScreenBaseMediator> screenMediator;
    bool useModal = true; ///< Locks the screens beneath.
};

} // namespace tendrel
