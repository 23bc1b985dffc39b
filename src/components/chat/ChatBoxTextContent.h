/*
 * Joins the bubble interface to a sprite that holds one shape and two labels.
 */
#pragma once

#include "components/chat/ChatBoxItemVO.h"
#include "platform/controls/Label.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace tendrel::mycomponent {

/// A bubble that is just large enough for its text.
class ChatBoxTextContent final : public Sprite, public IChatBoxContent {
public:
    ChatBoxTextContent();

    const ChatBoxItemVO& vo() const override { return vo_; }
    void setVo(const ChatBoxItemVO& bubble) override;
    // Only stored; the bubble takes the new width at the next setVo().
    void setContentMaxWidth(int width) override { maxWidth_ = width; }
    int contentWidth() const override;
    int contentHeight() const override;

private:
    int textHeight() const;

    ChatBoxItemVO vo_;
    int maxWidth_ = 0;
    // Children made in the constructor in this order, so the shape lies behind the texts.
    Shape& shapes_;
    Label& text_;
    Label& time_;
};

} // namespace tendrel::mycomponent
