#pragma once

#include "components/lists/BaseListItemRenderer.h"
#include "platform/display/Image.h"

namespace tendrel {

struct DrawerEntry {
    Texture icon;
};

/// A tile of the desktop's left drawer.
class MainMenuItemRender final : public BaseListItemRenderer<DrawerEntry> {
public:
    static constexpr double WIDTH = 80;

private:
    void initialize() override;
    void commitData() override;

    Image* icon_ = nullptr;
};

} // namespace tendrel
