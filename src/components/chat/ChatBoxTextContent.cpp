#include "components/chat/ChatBoxTextContent.h"

#include <cmath>

namespace tendrel::mycomponent {
namespace {

constexpr int FIELD_WIDTH = 200;
constexpr int TEXT_PERCENT = 60;
/// From the speaker's edge of the list.
constexpr int TEXT_INSET = 50;
constexpr int PADDING = 10;
constexpr int TIME_ROOM = 20;
constexpr QRectF LEFT_MARK{14, 20, 6, 6};
constexpr QRgb LEFT_FILL = 0xFAFAFA;
constexpr QRgb RIGHT_FILL = 0xA5E437;

} // namespace

ChatBoxTextContent::ChatBoxTextContent()
    : shapes_(add<Shape>()), text_(add<Label>("", TextFormat{.size = 14, .wordWrap = true})),
      time_(add<Label>("", TextFormat{.size = 12, .color = 0xAAAAAA})) {
    time_.setSize(FIELD_WIDTH, 30);
}

void ChatBoxTextContent::setVo(const ChatBoxItemVO& bubble) {
    vo_ = bubble;
    text_.setWidth(std::min(FIELD_WIDTH, maxWidth_ * TEXT_PERCENT / 100));
    text_.setText(bubble.content);

    const bool isLeft = bubble.direct == ChatBoxItemVO::Direct::Left;
    text_.setPosition(isLeft ? TEXT_INSET : maxWidth_ - TEXT_INSET - contentWidth(), PADDING);
    const QRectF box = QRectF(text_.position(), QSizeF(contentWidth(), textHeight())) + (QMarginsF() + PADDING);
    QRectF mark = LEFT_MARK;
    if (!isLeft)
        mark.moveRight(maxWidth_ - LEFT_MARK.left());

    const QColor fill(isLeft ? LEFT_FILL : RIGHT_FILL);
    shapes_.clear().drawRect(mark, fill).drawRect(box, fill);
    time_.setText(bubble.time);
    time_.setPosition(box.left(), box.bottom() + 2);
}

int ChatBoxTextContent::contentWidth() const {
    return static_cast<int>(std::ceil(text_.textSize().width()));
}

int ChatBoxTextContent::contentHeight() const {
    return textHeight() + 2 * PADDING + TIME_ROOM;
}

int ChatBoxTextContent::textHeight() const {
    return static_cast<int>(std::ceil(text_.textSize().height()));
}

} // namespace tendrel::mycomponent
