#pragma once

#include "app/screens/account/feed/NoticeVO.h"
#include "components/lists/BaseListItemRenderer.h"
#include "components/text/TendrelLabel.h"
#include "platform/display/Image.h"
#include "platform/messaging/Topic.h"

namespace tendrel {

/// A notice in the list. A tap opens it or, in edit mode, selects it.
class NoticeItemRenderer final : public BaseListItemRenderer<SharedNotice> {
public:
    static constexpr Topic<SharedNotice> CLICK{"NoticeItemRendererClick"};
    static constexpr double HEIGHT = 110;

private:
    void initialize() override;
    void commitData() override;
    void showPressed(bool pressed);
    void showSelection();
    void tap();

    Image* background_ = nullptr;
    Image* mark_ = nullptr;
    /// What makes way for the mark.
    Sprite* body_ = nullptr;
    TendrelLabel* title_ = nullptr;
    TendrelLabel* time_ = nullptr;
    TendrelLabel* content_ = nullptr;
};

} // namespace tendrel
