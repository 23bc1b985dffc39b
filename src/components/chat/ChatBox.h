#pragma once

#include "components/chat/ChatBoxItemVO.h"
#include "components/lists/BaseListItemRenderer.h"
#include "components/lists/PullToRefreshNewList.h"

namespace tendrel::mycomponent {

/// A scrolling column of bubbles, which asks for more when it is pulled down.
class ChatBox final : public PullToRefreshNewList<ChatBoxItemVO> {
public:
    ChatBox();
};

/// The row to set on a `ChatBox`.
class ChatBoxItemRenderer final : public BaseListItemRenderer<ChatBoxItemVO> {
private:
    void initialize() override;
    void commitData() override;

    IChatBoxContent* content_ = nullptr;
};

} // namespace tendrel::mycomponent
