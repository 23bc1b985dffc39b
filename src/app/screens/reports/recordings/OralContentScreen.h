#pragma once

#include "platform/controls/Label.h"
#include "platform/controls/PanelScreen.h"
#include "platform/controls/ScrollContainer.h"

namespace tendrel {

/// The drawer that shows an exercise's text while its recording plays.
class OralContentScreen final : public PanelScreen {
public:
    OralContentScreen();

    void setText(const QString& text);

private:
    ScrollContainer& scroller_;
    Label& text_;
};

} // namespace tendrel
