/*
 * Draws one chat bubble: a wrapped text, a box with a pointer around it and the time below.
 * setVo() places everything by the measured text, so setContentMaxWidth() has to come before it
 * and contentHeight() after it.
 */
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
constexpr double POINTER_SIZE = 6;
/// Level with the first line of text.
constexpr double POINTER_Y = 20;
// QColor ignores the alpha byte of a QRgb, so both fills are opaque.
constexpr QRgb LEFT_FILL = 0xFAFAFA;
constexpr QRgb RIGHT_FILL = 0xA5E437;

/// The box, with a pointer on the speaker's side.
QPainterPath outline(const QRectF& box, bool isLeft) {
    const double edge = isLeft ? box.left() : box.right();
    QPainterPath path;
    path.addRect(box);
    // A second subpath that only touches the box; filling closes it.
    path.moveTo(edge, POINTER_Y - POINTER_SIZE);
    path.lineTo(edge + (isLeft ? -POINTER_SIZE : POINTER_SIZE), POINTER_Y);
    path.lineTo(edge, POINTER_Y + POINTER_SIZE);
    return path;
}

} // namespace

ChatBoxTextContent::ChatBoxTextContent()
    : shapes_(add<Shape>()), text_(add<Label>("", TextFormat{.size = 14, .wordWrap = true})),
      time_(add<Label>("", TextFormat{.size = 12, .color = 0xAAAAAA})) {
    time_.setSize(FIELD_WIDTH, 30);
}

void ChatBoxTextContent::setVo(const ChatBoxItemVO& bubble) {
    vo_ = bubble;
    // A list 300 wide gives the text 180; one 400 wide would give 240 and is held to 200. This
    // precedes the measuring, as the wrapping depends on it.
    text_.setWidth(std::min(FIELD_WIDTH, maxWidth_ * TEXT_PERCENT / 100));
    text_.setText(bubble.content);

    const bool isLeft = bubble.direct == ChatBoxItemVO::Direct::Left;
    // On the right, in a list 400 wide, a text 80 wide starts at 270 and its box spans 260 to 360.
    text_.setPosition(isLeft ? TEXT_INSET : maxWidth_ - TEXT_INSET - contentWidth(), PADDING);
    const QRectF box = QRectF(text_.position(), QSizeF(contentWidth(), textHeight())) + (QMarginsF() + PADDING);
    shapes_.clear().drawPath(outline(box, isLeft), QColor(isLeft ? LEFT_FILL : RIGHT_FILL));
    time_.setText(bubble.time);
    time_.setPosition(box.left(), box.bottom() + 2);
}

int ChatBoxTextContent::contentWidth() const {
    return static_cast<int>(std::ceil(text_.textSize().width()));
}

int ChatBoxTextContent::contentHeight() const {
    // A text 17 high gives 17 + 20 + 20 = 57: the box ends at 37 and the time starts at 39.
    return textHeight() + 2 * PADDING + TIME_ROOM;
}

int ChatBoxTextContent::textHeight() const {
    return static_cast<int>(std::ceil(text_.textSize().height()));
}

} // namespace tendrel::mycomponent
