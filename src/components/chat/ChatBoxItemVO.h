#pragma once

#include <QString>

namespace tendrel::mycomponent {

/// One bubble of a chat.
struct ChatBoxItemVO {
    enum class Direct { Left, Right };
    enum class Type { Text };

    QString content;
    Direct direct = Direct::Left;
    Type type = Type::Text;
    /// A line under the bubble.
    QString time;
};

/// What shows a bubble of one type.
class IChatBoxContent {
public:
    virtual ~IChatBoxContent() = default;

    virtual const ChatBoxItemVO& vo() const = 0;
    /// Draws the bubble, within the width that was set before.
    virtual void setVo(const ChatBoxItemVO& bubble) = 0;
    virtual void setContentMaxWidth(int width) = 0;
    virtual int contentWidth() const = 0;
    virtual int contentHeight() const = 0;
};

} // namespace tendrel::mycomponent
