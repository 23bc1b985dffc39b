#pragma once

#include "platform/display/Sprite.h"

namespace tendrel {

/// The switch in the notify tab's header, between the notices and the questions.
class HeaderDownMenu final : public Sprite {
public:
    enum class Type { Notices, Questions };

    HeaderDownMenu();

    Signal<Type> itemSelected;
};

} // namespace tendrel
