/*
 * Sets the spacing of the chat column and fills each row with a text bubble.
 */
#include "components/chat/ChatBox.h"

#include "components/chat/ChatBoxTextContent.h"

namespace tendrel::mycomponent {

ChatBox::ChatBox() {
    constexpr double SPACING = 20;
    setLayout({.gap = SPACING, .top = SPACING, .bottom = SPACING});
}

void ChatBoxItemRenderer::initialize() {
    content_ = &add<ChatBoxTextContent>();
}

void ChatBoxItemRenderer::commitData() {
    // The width goes first, since setVo() lays out with it at once; the height follows from the
    // result.
    content_->setContentMaxWidth(static_cast<int>(owner()->width()));
    content_->setVo(data());
    setHeight(content_->contentHeight());
}

} // namespace tendrel::mycomponent
